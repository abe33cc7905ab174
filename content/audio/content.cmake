# Sounds and music: each clip of the game made from one file of Debian's sound and music packages by
# seekpix_audiogen, under the audio folder of core/paths/PathConfig.h as "<category>/<name>.wav", the form
# in which core/constants/ConstStrings.h names them. All in one bundle.
#   name                 source                                                      what it is
set(audio_clips
  "Common/correctClick|/usr/share/sounds/freedesktop/stereo/message-new-instant.oga|sound|an item found"
  "Common/lastClick|/usr/share/sounds/freedesktop/stereo/complete.oga|sound|the last item found"
  "Common/wrongClick|/usr/share/tuxpaint/sounds/youcannot.wav|sound|a tap that misses"
  "Common/success1|/usr/share/tuxpaint/sounds/harp.wav|sound|the finish screen opens"
  "Common/success2|/usr/share/sounds/freedesktop/stereo/service-login.oga|sound|the reward is counted"
  "UI/click|/usr/share/tuxpaint/sounds/click.wav|sound|a UI button"
  "BGM/bgm_main|/usr/share/games/singularity/music/Nebula.ogg|music|the background music")
set(audio_dir ${SEEKPIX_STAGING_DIR}/audio)
set(audio_listing_text "")
set(audio_outputs "")
set(audiogen ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:seekpix_audiogen>)
foreach(clip IN LISTS audio_clips)
  string(REPLACE "|" ";" parts "${clip}")
  list(GET parts 0 name)
  list(GET parts 1 source)
  list(GET parts 2 kind)
  set(out ${audio_dir}/${name}.wav)
  if(kind STREQUAL "music")
    # 45 s from the track's first minute, cross-faded into itself, at a calm level under the sounds.
    set(args music --in ${source} --out ${out} --start 8 --seconds 45 --fade 3 --rms 0.1)
  else()
    set(args sound --in ${source} --out ${out} --peak 0.8 --max-seconds 3)
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${audiogen} ${args}
    DEPENDS seekpix_audiogen ${source}
    COMMENT "Making the clip ${name}"
    VERBATIM)
  list(APPEND audio_outputs ${out})
  string(APPEND audio_listing_text "Assets/GameRes/Audio/${name}.wav\taudio\t${out}\taudio.ab\t\n")
endforeach()
set(audio_listing ${audio_dir}/audio.listing)
file(CONFIGURE OUTPUT ${audio_listing} CONTENT "${audio_listing_text}")
seekpix_content_outputs(${audio_outputs})
seekpix_content_listing(${audio_listing})
