set(SOURCES
  src/input/ComputerPilot.cpp
  src/input/Input.cpp
  src/input/KeyEvents.cpp
  src/input/KeyboardPilot.cpp
  src/input/PilotMath.cpp
)
