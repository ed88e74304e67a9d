target_sources(korv_ui PRIVATE
  # the program object and the start-up that creates the 21 windows
  ${CMAKE_SOURCE_DIR}/program/programa.cpp
)
