# brackwater_module(Name [USES module...] [PACKAGES pkg-config-name...] [LIBRARIES library...])
#
# Makes every .cpp below the current folder a module. Whoever links `Name` gets all its objects and those of the
# modules it uses, so that registrations made by static objects are never dropped. Libraries stay private: their
# headers are visible to this module alone.
function(brackwater_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" "USES;PACKAGES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(libraries fmt::fmt ${module_LIBRARIES})
    if(module_PACKAGES)
        pkg_check_modules(${name}Packages REQUIRED IMPORTED_TARGET GLOBAL ${module_PACKAGES})
        # SDL asks for this definition, which changes nothing but rules out the precompiled header.
        list(REMOVE_ITEM ${name}Packages_CFLAGS_OTHER -D_REENTRANT)
        set_property(TARGET PkgConfig::${name}Packages PROPERTY INTERFACE_COMPILE_OPTIONS ${${name}Packages_CFLAGS_OTHER})
        list(APPEND libraries PkgConfig::${name}Packages)
    endif()

    add_library(${name}Objects OBJECT ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name}Objects PRIVATE ${libraries})
    target_precompile_headers(${name}Objects REUSE_FROM precompiled)

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}Objects $<TARGET_OBJECTS:${name}Objects> ${module_USES} fmt::fmt)
    foreach(library IN LISTS libraries)
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()

    brackwater_reflect_module(${name} ${libraries})
    brackwater_tests(${name})
endfunction()

# Whoever links a module gets its reflection tables too. Those of Core, which lies below Reflection, come with that.
function(brackwater_reflect_module name)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    if(name STREQUAL "Reflection")
        brackwater_tables(ReflectionTables engine/Core)
    elseif(NOT name STREQUAL "Core" AND NOT folder MATCHES "^(tools|app)")
        brackwater_tables(${name}Tables ${folder} ${ARGN})
        target_link_libraries(${name} INTERFACE Reflection)
    endif()
    if(TARGET ${name}Tables)
        target_link_libraries(${name} INTERFACE ${name}Tables $<TARGET_OBJECTS:${name}Tables>)
    endif()
endfunction()

# The tests of a module are every .cpp in the folder of the same path below tests/. They become build/tests/testName.
function(brackwater_tests name)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()

    add_executable(test${name} ${sources})
    set_target_properties(test${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(test${name} PRIVATE ${name} TestSupport GTest::gtest GTest::gtest_main)
    target_compile_options(test${name} PRIVATE -O0)
    target_precompile_headers(test${name} REUSE_FROM precompiledForTests)
    brackwater_tables(test${name}Tables tests/${folder})
    if(TARGET test${name}Tables)
        target_link_libraries(test${name} PRIVATE test${name}Tables)
    endif()
    gtest_discover_tests(test${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# brackwater_program(name module...): build/name, from main.cpp in the current folder.
function(brackwater_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# The modules of the whole program: those of the engine, and the stacks above it.
function(brackwater_all_modules result)
    file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/*/CMakeLists.txt ${PROJECT_SOURCE_DIR}/game/CMakeLists.txt
        ${PROJECT_SOURCE_DIR}/framework/CMakeLists.txt ${PROJECT_SOURCE_DIR}/fundamentals/CMakeLists.txt)
    set(modules)
    foreach(list IN LISTS lists)
        file(READ ${list} text)
        if(text MATCHES "brackwater_module\\(([A-Za-z]+)")
            list(APPEND modules ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(${result} ${modules} PARENT_SCOPE)
endfunction()
