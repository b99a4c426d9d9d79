set(SOURCES
  tests/replay/MatchReplayTest.cpp
  tests/replay/RecordedFightsTest.cpp
  tests/replay/ReplayCodecTest.cpp
  tests/replay/ReplayFolderTest.cpp
  tests/replay/ReplayRecorderTest.cpp
)
