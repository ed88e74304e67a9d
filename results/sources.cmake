target_sources(korv_ui PRIVATE
  ${CMAKE_SOURCE_DIR}/results/comum_result.cpp
  ${CMAKE_SOURCE_DIR}/results/result.cpp
  ${CMAKE_SOURCE_DIR}/results/arquivo_result.cpp
  ${CMAKE_SOURCE_DIR}/results/pesos.cpp
  ${CMAKE_SOURCE_DIR}/results/lambda.cpp
  ${CMAKE_SOURCE_DIR}/results/alv_folg.cpp
)
