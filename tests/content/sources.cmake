set(SOURCES
  tests/content/ContentTableTest.cpp
  tests/content/DataTreeTest.cpp
)
