# The packer's step, included after every content piece: all registered listings become bundle files and
# the manifest bundle in the streaming-assets folder. The packer writes a depfile of every source it read,
# so editing a source file repacks even when no piece's command produced it.
get_property(pack_listings GLOBAL PROPERTY SEEKPIX_CONTENT_LISTINGS)
get_property(pack_inputs GLOBAL PROPERTY SEEKPIX_CONTENT_OUTPUTS)
set(pack_stamp ${SEEKPIX_STAGING_DIR}/bundles.stamp)
add_custom_command(OUTPUT ${pack_stamp}
  COMMAND seekpix_packer --out ${SEEKPIX_STREAMING_ASSETS_DIR} --stamp ${pack_stamp}
          --depfile ${pack_stamp}.d ${pack_listings}
  DEPENDS seekpix_packer ${pack_inputs}
  DEPFILE ${pack_stamp}.d
  COMMENT "Packing asset bundles"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY SEEKPIX_CONTENT_PACKED ${pack_stamp})
