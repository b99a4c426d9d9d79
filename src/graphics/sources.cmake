set(SOURCES
  src/graphics/Background.cpp
  src/graphics/Font.cpp
  src/graphics/GfxView.cpp
  src/graphics/Sprite.cpp
  src/graphics/SpriteBase.cpp
  src/graphics/ToString.cpp
)
