set(SOURCES
  tools/datagen/core/AnimationFile.cpp
  tools/datagen/core/Canvas.cpp
  tools/datagen/core/Fonts.cpp
  tools/datagen/core/Paint.cpp
)
