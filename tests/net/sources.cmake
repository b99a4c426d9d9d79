set(SOURCES
  tests/net/ProtocolTest.cpp
  tests/net/RollbackSessionTest.cpp
  tests/net/ToyDuel.cpp
  tests/net/ToyGame.cpp
)
