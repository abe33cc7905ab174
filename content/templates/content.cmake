# Object templates: scene-object trees that the game instantiates through the object pool, all in one
# bundle under the template paths of core/paths/PathConfig.h. Each one names the components it needs by
# their registered type names; the skeletal ones name a skeleton description of content/skeletons.
#   FaultItem      an item to find: sprite renderer, box collider and the level scene's item component
#   FinishEffect   the completion effect: three particle systems (confetti, stars, a glow)
#   ClickEffect    the tap effect (plays "idle" once), GuideHand (loops "Tips")
#   IntroA, IntroB the login intros ("animation" then "idle"; "animation" looped)
#   LoadingTop, LoadingBottom  the loading curtain's two animations ("Enter", "idle", "Exit")
set(template_dir ${CMAKE_CURRENT_LIST_DIR})
set(template_listing_text "")
foreach(entry
    "Game/FaultItem|FaultItem" "Game/ClickEffect|ClickEffect" "Game/GuideHand|GuideHand"
    "Effects/FinishEffect|FinishEffect" "Login/IntroA|IntroA" "Login/IntroB|IntroB"
    "Loading/LoadingTop|LoadingTop" "Loading/LoadingBottom|LoadingBottom")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 path)
  list(GET parts 1 file)
  string(APPEND template_listing_text
    "Assets/GameRes/Templates/${path}.template\ttemplate\t${template_dir}/${file}.template\ttemplates.ab\t\n")
endforeach()
set(template_listing ${SEEKPIX_STAGING_DIR}/templates.listing)
file(CONFIGURE OUTPUT ${template_listing} CONTENT "${template_listing_text}")
file(GLOB template_sources CONFIGURE_DEPENDS ${template_dir}/*.template)
seekpix_content_outputs(${template_sources})
seekpix_content_listing(${template_listing})
