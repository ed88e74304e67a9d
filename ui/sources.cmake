target_sources(korv_ui PRIVATE
  # the windows' shared kit: glyphs, look helpers, masked-field counts
  ${CMAKE_SOURCE_DIR}/ui/aparencia.cpp
  ${CMAKE_SOURCE_DIR}/ui/campos.cpp
  ${CMAKE_SOURCE_DIR}/ui/glifos.cpp
)
