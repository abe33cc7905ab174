# Config tables: tablec compiles every content/tables/<Table>.csv into its binary table file, staged under
# the table's asset path (the config folder prefix of the bundle path constants, then <Table>.bytes), checks
# the references between the read tables, and writes the listing that puts every table file into the
# "config" bundle as a text asset. The listing names each staged file, so the asset paths are spelled only
# in the code that the game reads them with.
set(SEEKPIX_TABLE_SOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB seekpix_table_sources CONFIGURE_DEPENDS ${SEEKPIX_TABLE_SOURCES_DIR}/*.csv)
set(seekpix_table_listing ${SEEKPIX_STAGING_DIR}/listings/tables.tsv)
add_custom_command(
  OUTPUT ${seekpix_table_listing}
  COMMAND tablec --source ${SEEKPIX_TABLE_SOURCES_DIR} --out ${SEEKPIX_STAGING_DIR}/tables --listing ${seekpix_table_listing}
  DEPENDS tablec ${seekpix_table_sources}
  COMMENT "Compiling config tables"
  VERBATIM)
seekpix_content_listing(${seekpix_table_listing})
