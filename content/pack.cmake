# The packer's step, included after every content piece: all registered listings become bundle files and
# the manifest bundle in the streaming-assets folder. The packer writes a depfile of every source it read,
# so editing a source file repacks even when no piece's command produced it.
#
# What a listing line must hold (the packer fails the build otherwise, naming the listing and line):
# - asset path: exactly the path the game asks for: relative, '/'-separated segments of [A-Za-z0-9._-], no
#   empty, "." or ".." segment, at most 256 bytes; unique, and no two paths with the same CRC. The asset's
#   name inside its bundle is the path's last segment, so one bundle cannot hold two assets of that name.
# - kind: text, texture (PNG or JPEG), audio (WAV), video (any container file), template (object template JSON),
#   font (TrueType/OpenType file). Textures get sprite data: the whole picture, centre pivot, 100 pixels per
#   unit; audio gets its length from the WAV header.
# - source file: must exist; a relative one is taken from the listing's folder.
# - bundle name and dependencies: plain lower-case file names ([a-z0-9] then [a-z0-9._-], no "..", at most
#   128 bytes), never the manifest bundle's name; every dependency must be a bundle that some line fills.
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
