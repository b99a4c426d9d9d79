set(SOURCES
  tests/net/ProtocolTest.cpp
)
