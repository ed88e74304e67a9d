target_sources(korv_ui PRIVATE
  ${CMAKE_SOURCE_DIR}/app/arquivo_dados.cpp
  ${CMAKE_SOURCE_DIR}/app/principal.cpp
  ${CMAKE_SOURCE_DIR}/app/unit_dea.cpp
  ${CMAKE_SOURCE_DIR}/app/unit_dados.cpp
  ${CMAKE_SOURCE_DIR}/app/sobre.cpp
  ${CMAKE_SOURCE_DIR}/app/inicio.cpp
  ${CMAKE_SOURCE_DIR}/app/editor.cpp
  ${CMAKE_SOURCE_DIR}/app/leia_me.cpp
)
