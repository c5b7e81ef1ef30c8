# The design engine's tests: built natively and for WebAssembly from this one list.
set(core_test_sources
  checked_double_test.cpp
  formulas_test.cpp
  number_text_test.cpp
  number_scan_test.cpp
  box_rules_test.cpp
  recalculate_test.cpp
  pass_invariants_test.cpp
  field_state_test.cpp
  standard_series_test.cpp
  part_stress_test.cpp
  design_aids_test.cpp
  design_aids_table_test.cpp
  design_session_test.cpp
  tolerance_test.cpp
  json_string_test.cpp
  chart_series_test.cpp
  loop_delay_test.cpp
  spice_deck_test.cpp
)
list(TRANSFORM core_test_sources PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
