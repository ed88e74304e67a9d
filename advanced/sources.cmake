target_sources(korv_ui PRIVATE
  ${CMAKE_SOURCE_DIR}/advanced/avanzados.cpp
  ${CMAKE_SOURCE_DIR}/advanced/rpesos.cpp
  ${CMAKE_SOURCE_DIR}/advanced/unit_incerteza.cpp
  ${CMAKE_SOURCE_DIR}/advanced/unit_fdea.cpp
  ${CMAKE_SOURCE_DIR}/advanced/virtuais.cpp
  ${CMAKE_SOURCE_DIR}/advanced/av_cruz.cpp
  ${CMAKE_SOURCE_DIR}/advanced/unit_selecao.cpp
  ${CMAKE_SOURCE_DIR}/advanced/arquivo_av_cruz.cpp
  ${CMAKE_SOURCE_DIR}/advanced/problema_completo.cpp
)
