set(SOURCES
  tests/app/ErrorLogTest.cpp
  tests/app/SettingsTest.cpp
)
