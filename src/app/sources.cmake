set(SOURCES
  src/app/ErrorLog.cpp
  src/app/Settings.cpp
)
