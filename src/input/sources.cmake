set(SOURCES
  src/input/Input.cpp
  src/input/KeyEvents.cpp
  src/input/KeyboardPilot.cpp
)
