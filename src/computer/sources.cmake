set(SOURCES
  src/computer/ComputerPilot.cpp
  src/computer/PilotMath.cpp
  src/computer/RollbackCheck.cpp
  src/computer/SeatPilots.cpp
)
