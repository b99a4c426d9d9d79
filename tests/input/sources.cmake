set(SOURCES
  tests/input/InputTest.cpp
)
