set(SOURCES
  tests/content/DataTreeTest.cpp
)
