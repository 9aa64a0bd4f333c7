/*
 * Holds the fixed picture-group data the generator works from: thirteen groups for the standard
 * catalogue, a farm-and-forest sample set and a family example group. Each accessor builds its
 * data once in a function-local static and returns a const reference, so every caller shares the
 * same objects for the whole run. A GroupDef carries an ASCII folder, a catalogue label, the face
 * kind, a blank-separated emoji candidate string, two colours and a back style. It also carries a
 * title and text in German, English, Spanish, French and Dutch, in that order.
 */
#include "groups.h"

// Emoji lists hold more candidates than needed: the generator drops any the font cannot draw as
// one picture and takes the first ones that remain.

// clang-format off
const QList<GroupDef>& standardGroups() {
    // The list is built on the first call and lives until exit, and C++ makes that first
    // construction thread-safe. Each entry fills GroupDef by position, so the initializers must
    // keep the struct order: folder, label, kind, emoji, background, accent, backStyle, then the
    // de, en, es, fr and nl pairs. A field added to or moved in GroupDef shifts every entry below.
    // The labels are spelt in plain ASCII (Voegel, Gemuese, Gefuehle), while the German titles
    // keep their umlauts. Some emoji appear in more than one group, for example 🐬 in Tiere and
    // Kleintiere and 🍠 in Garten and Essen.
    static const QList<GroupDef> groups = {
        {"Tiere",
         "Tiere",
         FaceKind::Emoji,
         "🐶 🐱 🐭 🐹 🐰 🦊 🐻 🐼 🐨 🐯 🦁 🐮 🐷 🐵 🦍 🦧 🐺 🦝 🐴 🦄 🦓 🦌 🦬 🐂 "
         "🐄 🐖 🐗 🐏 🐑 🐐 🐪 🐫 🦙 🦒 🐘 🦣 🦏 🦛 🐁 🐇 🐿 🦫 🦔 🦇 🦥 🦦 🦨 🦘 "
         "🦡 🐕 🐩 🐈 🐅 🐎 🫏 🫎 🐾 🐒 🦭 🐬",
         0xFFF3E4C8,
         0xFF9C6B30,
         0,
         {"Tiere",
          "Hund, Katze, Maus und Elefant: sechzig Tiere vom Bauernhof, aus dem Wald und "
          "aus fernen Ländern. Wer findet den Löwen und das Zebra zweimal?"},
         {"Animals", "Dog, cat, mouse and elephant: sixty animals from the farm, the "
                     "forest and faraway lands. Who can find the lion and the zebra twice?"},
         {"Animales", "Perro, gato, ratón y elefante: sesenta animales de la granja, del "
                      "bosque y de países lejanos. ¿Quién encuentra dos veces el león y la cebra?"},
         {"Les animaux",
          "Chien, chat, souris et éléphant : soixante animaux de la ferme, de "
          "la forêt et des pays lointains. Qui trouvera deux fois le lion et le zèbre ?"},
         {"Dieren", "Hond, kat, muis en olifant: zestig dieren van de boerderij, uit het "
                    "bos en uit verre landen. Wie vindt de leeuw en de zebra twee keer?"}},
        {"Kleintiere",
         "Voegel Fische Krabbeltiere",
         FaceKind::Emoji,
         "🐔 🐓 🐣 🐤 🐦 🐧 🕊 🦅 🦆 🦢 🦉 🦤 🦩 🦚 🦜 🪿 🐸 🐊 🐢 🦎 🐍 🐲 🦕 🦖 "
         "🐳 🐬 🦭 🐟 🐠 🐡 🦈 🐙 🐚 🪸 🪼 🦀 🦞 🦐 🦑 🐌 🦋 🐛 🐜 🐝 🪲 🐞 🦗 🪳 "
         "🕷 🕸 🦂 🦟 🪰 🪱 🪹 🪺 🐉 🐋 🐥 🦃",
         0xFFDDF1F7,
         0xFF2F7FA3,
         1,
         {"Vögel, Fische und Krabbeltiere", "Vom Marienkäfer bis zum Wal: Vögel, Fische, Frösche, "
                                            "Schildkröten, Schmetterlinge und Dinosaurier. Viele "
                                            "kleine Tiere wollen gefunden werden."},
         {"Birds, fish and creepy-crawlies", "From the ladybird to the whale: birds, fish, frogs, "
                                             "turtles, butterflies and even dinosaurs. Lots of "
                                             "little creatures are waiting to be found."},
         {"Aves, peces y bichos", "De la mariquita a la ballena: aves, peces, ranas, tortugas, "
                                  "mariposas y hasta dinosaurios. Muchos animalitos esperan a que "
                                  "los encuentres."},
         {"Oiseaux, poissons et petites bêtes",
          "De la coccinelle à la baleine : oiseaux, poissons, "
          "grenouilles, tortues, papillons et même des "
          "dinosaures. Plein de petites bêtes à retrouver."},
         {"Vogels, vissen en kriebelbeestjes", "Van lieveheersbeestje tot walvis: vogels, vissen, "
                                               "kikkers, schildpadden, vlinders en zelfs "
                                               "dinosaurussen. Veel kleine dieren willen gevonden "
                                               "worden."}},
        {"Garten",
         "Obst Gemuese Blumen",
         FaceKind::Emoji,
         "🍎 🍐 🍊 🍋 🍌 🍉 🍇 🍓 🫐 🍈 🍒 🍑 🥭 🍍 🥥 🥝 🍅 🍆 🥑 🫒 🥦 🥬 🥒 🌶 "
         "🫑 🌽 🥕 🧄 🧅 🥔 🍄 🥜 🫘 🌰 🫚 🫛 🌵 🌲 🌳 🌴 🌱 🌿 ☘ 🍀 🍁 🍂 🍃 🌾 "
         "🌷 🌹 🌺 🌸 🌼 🌻 💐 🪴 🪷 🪻 🍏 🪵 🧺 🍠",
         0xFFE6F4D7,
         0xFF4E8A2B,
         2,
         {"Obst, Gemüse und Blumen", "Äpfel, Erdbeeren, Möhren und Sonnenblumen: alles, was im "
                                     "Garten wächst und blüht. Bunt, frisch und lecker."},
         {"Fruit, vegetables and flowers", "Apples, strawberries, carrots and sunflowers: "
                                           "everything that grows and blooms in the garden. "
                                           "Colourful, fresh and tasty."},
         {"Frutas, verduras y flores", "Manzanas, fresas, zanahorias y girasoles: todo lo que "
                                       "crece y florece en el jardín. Colorido, fresco y rico."},
         {"Fruits, légumes et fleurs", "Pommes, fraises, carottes et tournesols : tout ce qui "
                                       "pousse et fleurit au jardin. Coloré, frais et délicieux."},
         {"Fruit, groente en bloemen", "Appels, aardbeien, wortels en zonnebloemen: alles wat in "
                                       "de tuin groeit en bloeit. Kleurrijk, vers en lekker."}},
        {"Essen",
         "Essen und Naschen",
         FaceKind::Emoji,
         "🍞 🥐 🥖 🥨 🥯 🥞 🧇 🧀 🍖 🍗 🥓 🍔 🍟 🍕 🌭 🥪 🌮 🌯 🥙 🍳 🥘 🍲 🥣 🥗 "
         "🍿 🧈 🧂 🥫 🍱 🍙 🍚 🍛 🍜 🍝 🍠 🍢 🍣 🍤 🍥 🍡 🥟 🥠 🍦 🍧 🍨 🍩 🍪 🎂 "
         "🍰 🧁 🥧 🍫 🍬 🍭 🍮 🍯 🍼 🥛 ☕ 🫖 🧃 🥤 🧋 🧊 🥚 🫓 🥩",
         0xFFFCE8E0,
         0xFFC0502A,
         3,
         {"Essen und Naschen", "Pizza, Brezel, Eis und Geburtstagskuchen: hier gibt es alles, was "
                               "schmeckt. Aber Vorsicht, beim Suchen bekommt man Hunger!"},
         {"Food and treats", "Pizza, pretzel, ice cream and birthday cake: everything that tastes "
                             "good is here. But careful, all this searching makes you hungry!"},
         {"Comida y golosinas", "Pizza, pretzel, helado y tarta de cumpleaños: aquí está todo lo "
                                "que sabe rico. ¡Cuidado, buscar da hambre!"},
         {"Repas et gourmandises", "Pizza, bretzel, glace et gâteau d'anniversaire : tout ce qui "
                                   "est bon est ici. Attention, chercher donne faim !"},
         {"Eten en snoepen", "Pizza, pretzel, ijsje en verjaardagstaart: hier vind je alles wat "
                             "lekker is. Maar pas op, van al dat zoeken krijg je honger!"}},
        {"Fahrzeuge",
         "Fahrzeuge",
         FaceKind::Emoji,
         "🚗 🚕 🚙 🚌 🚎 🏎 🚓 🚑 🚒 🚐 🛻 🚚 🚛 🚜 🏍 🛵 🚲 🛴 🛹 🛼 🚨 🚂 🚃 🚄 "
         "🚆 🚇 🚈 🚊 🚝 🚞 🚋 🦽 🦼 🛺 🚏 ⛽ 🚦 🛑 🚧 ⚓ 🛟 ⛵ 🛶 🚤 🛳 🛥 🚢 ✈ "
         "🛩 🛫 🪂 🚁 🚟 🚠 🚡 🛰 🚀 🛸 🚉 🛤 🛞 🏁",
         0xFFE3EAF8,
         0xFF3556A8,
         0,
         {"Fahrzeuge", "Auto, Feuerwehr, Zug, Schiff und Rakete: alles, was fährt, schwimmt und "
                       "fliegt. Tatü-tata, los geht die Suche!"},
         {"Vehicles",
          "Car, fire engine, train, ship and rocket: everything that drives, floats and "
          "flies. Nee-naw, off we go!"},
         {"Vehículos", "Coche, camión de bomberos, tren, barco y cohete: todo lo que rueda, navega "
                       "y vuela. ¡Nino-nino, empieza la búsqueda!"},
         {"Véhicules", "Voiture, camion de pompiers, train, bateau et fusée : tout ce qui roule, "
                       "flotte et vole. Pin-pon, c'est parti !"},
         {"Voertuigen", "Auto, brandweerwagen, trein, schip en raket: alles wat rijdt, vaart en "
                        "vliegt. Tatoe-tata, het zoeken begint!"}},
        {"Sport",
         "Sport und Spiel",
         FaceKind::Emoji,
         "⚽ ⚾ 🏀 🏐 🏈 🏉 🎾 🥏 🎳 🏏 🏑 🏒 🥍 🏓 🏸 🥊 🥋 🥅 ⛳ ⛸ 🎣 🤿 🎽 🎿 "
         "🛷 🥌 🎯 🪀 🪁 🎱 🎮 🕹 🎲 🧩 ♟ 🏆 🥇 🥈 🥉 🏅 🏹 🪃 🧗 🏊 🏄 🚴 🤸 ⛹ "
         "🏋 🤾 🤽 🏇 ⛷ 🏂 🤺 🚣 🛝 🪂 🛹 🛼 🏌 🧘 🤼",
         0xFFFFF4CC,
         0xFFB8860B,
         1,
         {"Sport und Spiel", "Fußball, Tennis, Schwimmen und Skifahren, dazu Würfel, Puzzle und "
                             "Medaillen. Für alle, die gern toben und gewinnen."},
         {"Sport and games",
          "Football, tennis, swimming and skiing, plus dice, puzzles and medals. "
          "For everyone who loves to run, play and win."},
         {"Deporte y juego", "Fútbol, tenis, natación y esquí, además de dados, puzles y medallas. "
                             "Para todos los que disfrutan jugando y ganando."},
         {"Sport et jeux", "Football, tennis, natation et ski, mais aussi dés, puzzles et "
                           "médailles. Pour tous ceux qui aiment bouger, jouer et gagner."},
         {"Sport en spel", "Voetbal, tennis, zwemmen en skiën, en ook dobbelstenen, puzzels en "
                           "medailles. Voor iedereen die graag speelt en wint."}},
        {"Musik",
         "Musik und Feste",
         FaceKind::Emoji,
         "🎈 🎉 🎊 🎁 🎀 🎂 🎃 🎄 🎆 🧨 🎏 🎐 🎑 🎋 🪅 🪆 🎎 🪩 🧸 🎠 🎡 🎢 🎪 🎨 "
         "🖼 🎬 🎤 🎧 🎼 🎹 🥁 🪘 🎷 🎺 🪗 🎸 🪕 🎻 🪈 🎵 📯 🔔 🪇 🎙 📻 🧶 🪄 🔮 "
         "👑 💎 🕯 🏮 🪁 🎇 🎶 🧵 💍 🎖 🪔 📣 🎞 🪭",
         0xFFF3E5F8,
         0xFF7B3FA0,
         2,
         {"Musik und Feste", "Trommel, Gitarre, Luftballons und Geschenke: Hier wird musiziert "
                             "und gefeiert. Welches Instrument klingt am lautesten?"},
         {"Music and parties", "Drum, guitar, balloons and presents: time to make music and "
                               "celebrate. Which instrument is the loudest?"},
         {"Música y fiestas", "Tambor, guitarra, globos y regalos: aquí se toca música y se hace "
                              "fiesta. ¿Qué instrumento suena más fuerte?"},
         {"Musique et fêtes", "Tambour, guitare, ballons et cadeaux : ici on fait de la musique "
                              "et on fait la fête. Quel instrument joue le plus fort ?"},
         {"Muziek en feest", "Trommel, gitaar, ballonnen en cadeaus: hier wordt muziek gemaakt en "
                             "feest gevierd. Welk instrument klinkt het hardst?"}},
        {"Wetter",
         "Natur und Wetter",
         FaceKind::Emoji,
         "☀ 🌤 ⛅ ☁ 🌦 🌧 ⛈ 🌨 ❄ ⛄ 🌬 💨 🌪 🌫 🌈 ☔ ☂ ⚡ 🔥 💧 🌊 🌙 🌝 🌚 "
         "🌕 🌗 🌑 ⭐ 🌟 ✨ 💫 ☄ 🪐 🌍 🌋 ⛰ 🏔 🏕 🏖 🏜 🏝 🏞 🌅 🌄 🌠 🌌 🌉 🌁 "
         "🧊 🌡 🍂 🌱 🌵 🪨 🫧 🌀 🌳 🍁 🐚 🌿 🍄 🌲",
         0xFFDCEBFA,
         0xFF2D6CB5,
         3,
         {"Natur und Wetter", "Sonne, Regen, Schnee und Regenbogen, dazu Mond und Sterne, Berge "
                              "und Meer. Wie ist das Wetter heute?"},
         {"Nature and weather", "Sun, rain, snow and rainbow, plus moon and stars, mountains and "
                                "sea. What's the weather like today?"},
         {"Naturaleza y tiempo", "Sol, lluvia, nieve y arcoíris, además de la luna, las estrellas, "
                                 "las montañas y el mar. ¿Qué tiempo hace hoy?"},
         {"Nature et météo", "Soleil, pluie, neige et arc-en-ciel, mais aussi la lune, les "
                             "étoiles, la montagne et la mer. Quel temps fait-il aujourd'hui ?"},
         {"Natuur en weer", "Zon, regen, sneeuw en regenboog, en ook maan en sterren, bergen en "
                            "zee. Wat voor weer is het vandaag?"}},
        {"Gesichter",
         "Gesichter und Gefuehle",
         FaceKind::Emoji,
         "😀 😂 🙂 🙃 😉 😊 😇 🥰 😍 🤩 😘 😋 😛 🤪 🤑 🤗 🤭 🤫 🤔 🤐 🤨 😐 😏 🙄 "
         "😬 😴 😷 🤒 🤕 🤢 🤮 🤧 🥵 🥶 🥴 😵 🤯 🤠 🥳 😎 🤓 🧐 😮 😳 🥺 😨 😭 😱 "
         "🥱 😤 😡 😈 💀 💩 👹 👻 👽 👾 🤖 😺 😹 😻 🙀 🙈 🙉 🙊",
         0xFFFFF0D9,
         0xFFD9822B,
         0,
         {"Gesichter und Gefühle", "Lachen, weinen, staunen, schlafen: Gesichter zeigen, wie es "
                                   "uns geht. Dazu ein Gespenst, ein Roboter und drei kleine "
                                   "Affen."},
         {"Faces and feelings", "Laughing, crying, amazed or sleepy: faces show how we feel. Plus "
                                "a ghost, a robot and three little monkeys."},
         {"Caras y emociones", "Reír, llorar, asombrarse, dormir: las caras muestran cómo nos "
                               "sentimos. Y además un fantasma, un robot y tres monitos."},
         {"Visages et émotions", "Rire, pleurer, s'étonner, dormir : les visages montrent ce que "
                                 "l'on ressent. Avec un fantôme, un robot et trois petits singes."},
         {"Gezichten en gevoelens", "Lachen, huilen, verbaasd of slaperig: gezichten laten zien "
                                    "hoe we ons voelen. Met een spook, een robot en drie kleine "
                                    "aapjes."}},
        {"Flaggen",
         "Flaggen der Welt",
         FaceKind::Emoji,
         "🇩🇪 🇦🇹 🇨🇭 🇫🇷 🇮🇹 🇪🇸 🇵🇹 🇬🇧 🇳🇱 🇧🇪 🇩🇰 🇳🇴 🇸🇪 🇫🇮 🇮🇸 🇵🇱 🇨🇿 🇬🇷 🇹🇷 🇺🇦 🇭🇷 🇺🇸 🇨🇦 🇧🇷 "
         "🇦🇷 🇨🇱 🇨🇴 🇯🇲 🇨🇺 🇯🇵 🇨🇳 🇰🇷 🇮🇳 🇹🇭 🇻🇳 🇵🇭 🇦🇺 🇳🇿 🇿🇦 🇪🇬 🇲🇦 🇰🇪 🇳🇬 🇬🇭 🇪🇹 🇮🇱 🇸🇦 🇦🇪 "
         "🇷🇺 🇭🇺 🇸🇰 🇪🇪 🇲🇽 🇸🇨 🇳🇵 🇱🇰 🇧🇹 🇰🇭 🇧🇸 🇹🇹 🇵🇦 🇺🇾 🇰🇿 🇶🇦 🇨🇾 🇱🇧 🇨🇷 🇪🇺 🇺🇳 🏁",
         0xFFEDEFF3,
         0xFF4A5A78,
         1,
         {"Flaggen der Welt", "Sechzig bunte Flaggen aus allen Erdteilen: von Deutschland bis "
                              "Japan, von Brasilien bis Australien. Welche Flaggen kennt ihr?"},
         {"Flags of the world", "Sixty colourful flags from every continent: from Germany to "
                                "Japan, from Brazil to Australia. Which flags do you know?"},
         {"Banderas del mundo", "Sesenta banderas de colores de todos los continentes: de "
                                "Alemania a Japón, de Brasil a Australia. ¿Cuáles conoces?"},
         {"Drapeaux du monde", "Soixante drapeaux colorés de tous les continents : de "
                               "l'Allemagne au Japon, du Brésil à l'Australie. Lesquels connaissez-vous ?"},
         {"Vlaggen van de wereld", "Zestig kleurige vlaggen uit alle werelddelen: van Duitsland "
                                   "tot Japan, van Brazilië tot Australië. Welke vlaggen kennen jullie?"}},
        {"Formen",
         "Formen und Farben",
         FaceKind::Shapes,
         "",
         0xFFF7F7F2,
         0xFF6A6A6A,
         2,
         {"Formen und Farben", "Kreis, Quadrat, Dreieck, Stern und Herz in acht leuchtenden "
                               "Farben. Schon die Kleinsten finden das rote Herz und den gelben "
                               "Stern."},
         {"Shapes and colours", "Circle, square, triangle, star and heart in eight bright "
                                "colours. Even the youngest can find the red heart and the "
                                "yellow star."},
         {"Formas y colores", "Círculo, cuadrado, triángulo, estrella y corazón en ocho colores "
                              "vivos. Hasta los más pequeños encuentran el corazón rojo y la "
                              "estrella amarilla."},
         {"Formes et couleurs", "Cercle, carré, triangle, étoile et cœur en huit couleurs vives. "
                                "Même les plus petits trouvent le cœur rouge et l'étoile jaune."},
         {"Vormen en kleuren", "Cirkel, vierkant, driehoek, ster en hart in acht felle kleuren. "
                               "Zelfs de kleinsten vinden het rode hart en de gele ster."}},
        {"Zeichen",
         "Zahlen und Buchstaben",
         FaceKind::Signs,
         "",
         0xFFFFFBEA,
         0xFF8C6D1F,
         3,
         {"Zahlen und Buchstaben", "Die Buchstaben von A bis Z und die Zahlen von 1 bis 34, groß "
                                   "und bunt. Bei den kleinen Zahlen helfen Punkte beim Zählen."},
         {"Numbers and letters", "The letters from A to Z and the numbers from 1 to 34, big and "
                                 "colourful. Dots under the small numbers help with counting."},
         {"Números y letras", "Las letras de la A a la Z y los números del 1 al 34, grandes y de "
                              "colores. Los puntos bajo los números pequeños ayudan a contar."},
         {"Chiffres et lettres", "Les lettres de A à Z et les nombres de 1 à 34, grands et "
                                 "colorés. Des points sous les petits nombres aident à compter."},
         {"Cijfers en letters",
          "De letters van A tot Z en de getallen van 1 tot 34, groot en "
          "kleurig. Stippen onder de kleine getallen helpen bij het tellen."}},
        {"Haus",
         "Im Haus",
         FaceKind::Emoji,
         "👕 👖 🧣 🧤 🧥 🧦 👗 👘 👙 👚 👛 👜 🎒 🩴 👞 👟 🥾 👠 👡 🩰 👢 👒 🎩 🎓 "
         "🧢 ⛑ 💄 👓 🕶 🥽 🌂 🛏 🛋 🪑 🚽 🚿 🛁 🧴 🧷 🧹 🧺 🧻 🪣 🧼 🪥 🧽 🧯 🛒 "
         "🔑 🚪 🪞 🪟 💡 🔦 📱 ☎ 📺 📷 ⏰ ⌚ 💻 🖨 🖱 🧮 🕰 ✂ 📚 ✏ 🖍 🧲 🔨",
         0xFFEFE6DA,
         0xFF7A5A3A,
         0,
         {"Im Haus", "Schuhe, Mütze, Zahnbürste, Lampe und Wecker: Dinge, die wir jeden Tag "
                     "anziehen und benutzen. Was findet ihr bei euch zu Hause?"},
         {"At home", "Shoes, cap, toothbrush, lamp and alarm clock: things we wear and use every "
                     "day. Which of them can you find at home?"},
         {"En casa", "Zapatos, gorra, cepillo de dientes, lámpara y despertador: cosas que usamos "
                     "cada día. ¿Cuáles encuentras en tu casa?"},
         {"À la maison", "Chaussures, casquette, brosse à dents, lampe et réveil : des choses que "
                         "l'on porte et utilise tous les jours. Lesquelles trouvez-vous chez vous ?"},
         {"In huis", "Schoenen, pet, tandenborstel, lamp en wekker: dingen die we elke dag "
                     "dragen en gebruiken. Welke vinden jullie bij jullie thuis?"}},
    };
    // backStyle runs 0, 1, 2, 3 down the list and starts again, ending at 0 for Haus, so it stays
    // in the header's 0 .. 3 range. Formen and Zeichen leave the emoji string empty because
    // pictureName names their faces from the index alone. A Shapes face i is form (i / 8) % 8 and
    // colour i % 8, and a Signs face is a letter for i below 26, then the number i - 25. With
    // kMinFaces = 60 that gives A to Z plus 1 to 34, as their texts say. Flaggen writes most flags
    // as two regional-indicator letters, which only count as one picture where the font joins
    // them.
    return groups;
}

// Returns a single group of farm and forest emoji labelled as an example. It stands apart from
// standardGroups() and is given no wording in any of its five language pairs.
const GroupDef& sampleSet() {
    // The fields follow the same positional order as in standardGroups(), with backStyle 2 and a
    // green-toned accent. The string offers 66 candidates, six more than kMinFaces, leaving room
    // for faces the font cannot draw. Tokens such as 🐿 and ☀ are written without the U+FE0F
    // variation selector. names.cpp strips that selector before its look-up, so their names match
    // either way.
    static const GroupDef set = {
        "Bauernhof",
        "Beispiel: Bauernhof und Wald",
        FaceKind::Emoji,
        "🐄 🐖 🐑 🐐 🐓 🐔 🐣 🐴 🐕 🐈 🦆 🦃 🐇 🐁 🐝 🦔 🦉 🦊 🦌 🐿 🐌 🐞 🦋 🐸 "
        "🚜 🌾 🥚 🥛 🧀 🍎 🍐 🌻 🍄 🌳 🌲 🪵 🥕 🥔 🌽 🍓 🫐 🌰 🍯 🧺 🪣 🏡 ⛺ 🔥 "
        "🌧 ☀ 🌈 🪺 🐛 🐜 🦡 🐗 🦫 🦢 🐢 🐦 🌷 🍒 🥦 🥒 🦚 🪱",
        0xFFF6EEDC,
        0xFF6E8B3D,
        2,
        {"", ""},
        {"", ""},
        {"", ""},
        {"", ""},
        {"", ""}};
    // Built on the first call, so every later call returns the same object at the same address.
    return set;
}

// Returns the family example group of person and figure emoji under the folder Familie, with
// backStyle 0 and a pink accent. Like the sample set it is not in standardGroups() and has no
// wording in its five language pairs.
const GroupDef& privateGroup() {
    // The candidate string holds 63 blank-separated tokens, three more than kMinFaces. Both
    // colours use alpha 0xFF and are therefore opaque, as everywhere in this file.
    static const GroupDef group = {
        "Familie",
        "Beispiel: eigene Bilder",
        FaceKind::Emoji,
        "👶 🧒 👦 👧 🧑 👱 👨 🧔 👩 🧓 👴 👵 🙋 🙆 🙅 💁 🙇 🤷 👮 🕵 💂 🥷 👷 🤴 "
        "👸 👳 👲 🧕 🤵 👰 🤰 🤱 👼 🎅 🤶 🦸 🦹 🧙 🧚 🧛 🧜 🧝 🧞 🧟 💆 💇 🚶 🧍 "
        "🧎 🏃 💃 🕺 👯 🧖 🧘 🛀 🛌 👭 👫 👬 👪 🫅 🧌",
        0xFFFAF0F5,
        0xFFB04A7A,
        0,
        {"", ""},
        {"", ""},
        {"", ""},
        {"", ""},
        {"", ""}};
    // The same static object is handed out on every call.
    return group;
}
// clang-format on
