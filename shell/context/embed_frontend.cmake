# velquora_embed_frontend(<name> <dist-dir>)
# Creates the object library <name>: the files under <dist-dir> as the embedded file table, defining
# embedded_files() and embedded_table(). Link it directly into exactly one executable per table; as an
# object library it is linked whole, so no static-library order can drop it.
function(velquora_embed_frontend name dist_dir)
  get_filename_component(dist "${dist_dir}" ABSOLUTE)
  file(GLOB_RECURSE dist_files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${dist}/*")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  string(MAKE_C_IDENTIFIER "velquora_blob_${name}" symbol)
  add_custom_command(
    OUTPUT "${out}/files.bin" "${out}/files.S" "${out}/files.cpp"
    COMMAND velquora_embed "${dist}" "${out}" "${symbol}"
    DEPENDS velquora_embed ${dist_files}
    COMMENT "Embedding the front end in ${dist}"
    VERBATIM)
  add_library(${name} OBJECT "${out}/files.cpp" "${out}/files.S")
  # .incbin is invisible to the dependency scanner.
  set_source_files_properties("${out}/files.S" PROPERTIES OBJECT_DEPENDS "${out}/files.bin")
  target_link_libraries(${name} PUBLIC velquora_context)
endfunction()
