# The main program is built from one static library per folder (doc, wallcomp, dialogs, report,
# shell). Each takes every source of its folder; the folders use one another freely, so each links
# the others that exist, and every folder's headers are found by their bare names.
set(ORVANET_PARTS doc wallcomp dialogs report shell)

# The engine library: the load calculation, the records, the project file and the tables they
# read, without windows, so that it is built and tested in every build (also under the
# sanitizers). Its sources stay in the folders of their subsystems; the window parts leave them
# out.
set(ORVANET_ENGINE_SOURCES
  doc/AirLoad.cpp doc/BuildingTotal.cpp doc/CAirconData.cpp doc/CGlassData.cpp
  doc/COrvanetDocData.cpp doc/COtherData.cpp doc/CRoomData.cpp doc/CShading.cpp
  doc/CSimpleData.cpp doc/CWallData.cpp doc/LoadComponents.cpp doc/LoadPeriod.cpp
  doc/LoadRows.cpp doc/LoadRun.cpp doc/LoadTables.cpp doc/OutdoorDataSource.cpp
  doc/ProjectFile.cpp doc/RoomFields.cpp doc/RoomLoadEngine.cpp doc/RoomLoadPeak.cpp
  dialogs/GlassDlgTables.cpp dialogs/OtherDlgTables.cpp wallcomp/CWallCompData.cpp
  wallcomp/ComponentFile.cpp report/RecordFile.cpp report/ReportUnits.cpp)
list(TRANSFORM ORVANET_ENGINE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/orvanet/)

function(orvanet_engine)
  add_library(orvanet_engine STATIC ${ORVANET_ENGINE_SOURCES})
  foreach(part doc dialogs wallcomp report)
    target_include_directories(orvanet_engine PUBLIC ${CMAKE_SOURCE_DIR}/src/orvanet/${part})
  endforeach()
  # The room calculations of a batch run in parallel (std::execution::par, on oneTBB).
  find_package(TBB REQUIRED)
  target_link_libraries(orvanet_engine PUBLIC platform_core vostrelkit hyxmath heliodex hyxview
    outdoor_data_file TBB::tbb)
endfunction()

function(orvanet_part name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(REMOVE_ITEM sources ${ORVANET_ENGINE_SOURCES})
  add_library(orvanet_${name} STATIC ${sources})
  target_link_libraries(orvanet_${name} PUBLIC orvanet_engine)
  foreach(part IN LISTS ORVANET_PARTS)
    target_include_directories(orvanet_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src/orvanet/${part})
    if(NOT part STREQUAL name)
      target_link_libraries(orvanet_${name} PUBLIC $<TARGET_NAME_IF_EXISTS:orvanet_${part}>)
    endif()
  endforeach()
  target_link_libraries(orvanet_${name} PUBLIC platform_core
    $<TARGET_NAME_IF_EXISTS:platform_gui> $<TARGET_NAME_IF_EXISTS:vostrelkit>
    $<TARGET_NAME_IF_EXISTS:hyxmath> $<TARGET_NAME_IF_EXISTS:heliodex>
    $<TARGET_NAME_IF_EXISTS:hyxview> $<TARGET_NAME_IF_EXISTS:outdoor_data_file>
    $<TARGET_NAME_IF_EXISTS:grid_helper>)
  set_target_properties(orvanet_${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
endfunction()

# The test program of one folder: every test source of tests/orvanet/<name>/ but the ones given
# after the name (those of another program).
function(orvanet_part_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${ARGN})
  add_executable(orvanet_${name}_tests ${sources})
  target_link_libraries(orvanet_${name}_tests PRIVATE orvanet_${name} test_support GTest::gmock_main)
  target_compile_definitions(orvanet_${name}_tests PRIVATE TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  # Some tests calculate from the data the programs ship.
  add_dependencies(orvanet_${name}_tests shipped_data normal_year_files)
  gtest_discover_tests(orvanet_${name}_tests DISCOVERY_TIMEOUT 60)
endfunction()
