set(SOURCES
  src/input/Input.cpp
)
