# Fails unless the generated data tree is in place (the build writes it).
foreach(file KXX/KX_KDaten.dat KXX/KX_Max.ini KXX/Sprache_de.dat KXX/Gra/Titelbild.jpg
        KXX/Gra/X_Greifhand_re2.ico KXX/Ton/Titel.wst KXX/XRn/R0001.jpg KXP/Tiere/K0001.jpg
        Private.dat DOCs/Spielregeln_de.rtf Web/index.html)
    if(NOT EXISTS "${DATA_DIR}/${file}")
        message(FATAL_ERROR "Data tree incomplete: ${DATA_DIR}/${file} is missing. "
                            "Build the target klappix_data_tree first.")
    endif()
endforeach()
