set(SOURCES
  tests/content/ContentTableTest.cpp
  tests/content/DataTreeTest.cpp
  tests/content/GeneratedSoundTest.cpp
  tests/content/ShipContrastTest.cpp
)
