set(SOURCES
  src/base/Angles.cpp
  src/base/ErrorLog.cpp
  src/base/Random.cpp
  src/base/StateDigest.cpp
  src/base/ToString.cpp
)
