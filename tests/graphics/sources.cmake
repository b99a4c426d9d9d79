set(SOURCES
  tests/graphics/BackgroundTest.cpp
  tests/graphics/CountdownTest.cpp
  tests/graphics/FontTest.cpp
  tests/graphics/SpriteBaseTest.cpp
  tests/graphics/SpriteTest.cpp
)
