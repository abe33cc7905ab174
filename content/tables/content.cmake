# Config tables: tablec compiles every content/tables/<Table>.csv into the binary table file at its asset
# path under the staging folder (Config/<Table>.bytes), checks the references between the read tables, and
# writes the listing that puts every table file into the "config" bundle as a text asset.
set(SEEKPIX_TABLE_SOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB seekpix_table_sources CONFIGURE_DEPENDS ${SEEKPIX_TABLE_SOURCES_DIR}/*.csv)
set(seekpix_table_outputs)
foreach(source IN LISTS seekpix_table_sources)
  get_filename_component(table ${source} NAME_WE)
  list(APPEND seekpix_table_outputs ${SEEKPIX_STAGING_DIR}/Config/${table}.bytes)
endforeach()
set(seekpix_table_listing ${SEEKPIX_STAGING_DIR}/listings/tables.tsv)
add_custom_command(
  OUTPUT ${seekpix_table_outputs} ${seekpix_table_listing}
  COMMAND tablec --source ${SEEKPIX_TABLE_SOURCES_DIR} --out ${SEEKPIX_STAGING_DIR} --listing ${seekpix_table_listing}
  DEPENDS tablec ${seekpix_table_sources}
  COMMENT "Compiling config tables"
  VERBATIM)
seekpix_content_outputs(${seekpix_table_outputs})
seekpix_content_listing(${seekpix_table_listing})
