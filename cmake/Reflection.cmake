# Tables are unoptimised, may reach private members, and repeat no warning that a header's own source file gives.
set(tableOptions -O0 -g0 -fno-access-control -fno-sanitize=all -w)

add_library(precompiledForTables OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiledForTables PRIVATE fmt::fmt)
target_compile_options(precompiledForTables PRIVATE ${tableOptions})
target_precompile_headers(precompiledForTables PRIVATE ${standardHeaders})

# brackwater_tables(target folder [library...])
#
# Makes the object library `target` of the reflection tables of every header below `folder`, those in a Private folder
# aside. Makes nothing when there is no such header.
function(brackwater_tables target folder)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(FILTER headers EXCLUDE REGEX "/Private/")
    if(NOT headers)
        return()
    endif()

    set(headersInFile 16)
    list(LENGTH headers headerCount)
    math(EXPR lastFile "(${headerCount} - 1) / ${headersInFile}")
    math(EXPR fileCount "${lastFile} + 1")
    set(output ${PROJECT_BINARY_DIR}/tables/${target})
    set(tables)
    foreach(index RANGE ${lastFile})
        list(APPEND tables ${output}/Tables${index}.cpp)
    endforeach()

    # Headers may lean on the precompiled one.
    list(TRANSFORM standardHeaders REPLACE "<(.*)>" "--include=\\1" OUTPUT_VARIABLE preamble)
    set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    add_custom_command(OUTPUT ${tables}
        COMMAND reflect ${output} ${fileCount} ${headers} -- ${preamble} "-idirafter$<JOIN:${includes},;-idirafter>"
        DEPENDS reflect
        DEPFILE ${output}/Tables.d
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Reflecting ${folder}"
        COMMAND_EXPAND_LISTS VERBATIM)

    add_library(${target} OBJECT ${tables})
    target_link_libraries(${target} PRIVATE fmt::fmt ${ARGN})
    target_compile_options(${target} PRIVATE ${tableOptions})
    target_precompile_headers(${target} REUSE_FROM precompiledForTables)
endfunction()
