set(SOURCES
  tests/base/AnglesTest.cpp
  tests/base/ErrorLogTest.cpp
  tests/base/RandomTest.cpp
  tests/base/StateArchiveTest.cpp
)
