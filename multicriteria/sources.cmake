target_sources(korv_ui PRIVATE
  ${CMAKE_SOURCE_DIR}/multicriteria/unit_multicriterio.cpp
  ${CMAKE_SOURCE_DIR}/multicriteria/unit_fmulticriterio.cpp
  ${CMAKE_SOURCE_DIR}/multicriteria/unit_result_mult.cpp
)
