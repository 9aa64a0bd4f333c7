/*
 * Describes the Info03 information dialog purely as constant data, with no functions.
 * info03Controls places each control by name, kind, position, size, font and colour. info03Texts
 * supplies five captions for each named control, in the order German, English, Spanish, French and
 * Dutch, as the strings show. The exported info03 binds both arrays to the window's size, heading,
 * exit tooltip and sound. The control name is the only link between the two arrays, so renaming a
 * control in one table means renaming it in the other; everything except info03 sits in an
 * anonymous namespace and is invisible to other files.
 */
#include "infowindow_descriptions.h"

#include "widgets/style.h"

namespace {

constexpr int ParagraphFlags = ControlFlag::WordWrap | ControlFlag::TopLeft;

// Info03, about the program: the version line (the same in every language), a title and the
// three paragraphs inside a red-captioned frame. Opened from the web links window.
const ControlSpec info03Controls[] = {
    headingPicture(4215, 975),
    exitPicture(9480),
    {.name = "Label11",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 960,
     .width = 4215,
     .height = 375,
     .text = "Version: 26.51",
     .fontSize = 12,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Navy},
    {.name = "TitelText",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 1440,
     .width = 9810,
     .height = 375,
     .text = "Informationen zu meinem Programm Super Klappix ",
     .fontSize = 11.25,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Accent},
    {.name = "TextBox",
     .kind = ControlKind::Frame,
     .left = 120,
     .top = 1920,
     .width = 10050,
     .height = 5130,
     .text = "Zum Programm",
     .fontSize = 12,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Red},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 2400,
     .width = 9570,
     .height = 1575,
     .text = "Label1",
     .fontSize = 11.25,
     .flags = ParagraphFlags},
    {.name = "Label2",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 4020,
     .width = 9570,
     .height = 1095,
     .text = "Label2",
     .fontSize = 11.25,
     .flags = ParagraphFlags},
    {.name = "Label3",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 5160,
     .width = 9570,
     .height = 1770,
     .text = "Label3",
     .fontSize = 11.25,
     .flags = ParagraphFlags},
};

const WindowText info03Texts[] = {
    {"TextBox",
     TextSlot::Caption,
     {" Informationen zum Programm ", " Information as to this program ",
      " Información sobre el programa ", " Informations sur le programme. ",
      " Informatie over het programma "}},
    {"TitelText",
     TextSlot::Caption,
     {"Informationen zur Entstehung dieses Programms.",
      "Information about the creation of this program.",
      "Información sobre el origen de este programa.",
      "Informations sur l'origine de ce programme.",
      "Informatie over de oorsprong van dit programma."}},
    {"Label1",
     TextSlot::Caption,
     {"Super Klappix entstand in freien Abendstunden, zuerst als kleines Kartenspiel für die "
      "eigenen Kinder und Enkel. Mit jeder Version kam etwas dazu: neue Bildergruppen, mehr "
      "Karten, Joker und Bonuskarten, eigene Bilder und Bildersätze und schließlich fünf "
      "Sprachen – Deutsch, Englisch, Spanisch, Französisch und Niederländisch.",
      "Super Klappix was made in spare evenings, at first as a small card game for our own "
      "children and grandchildren. Every version added something: new picture groups, more "
      "cards, jokers and bonus cards, your own pictures and picture sets, and finally five "
      "languages – German, English, Spanish, French and Dutch.",
      "Super Klappix nació en las tardes libres, primero como un pequeño juego de cartas para "
      "nuestros hijos y nietos. Cada versión trajo algo nuevo: más grupos de imágenes, más "
      "naipes, comodines y bonificaciones, imágenes y juegos de imágenes propios y, por último, "
      "cinco idiomas: alemán, inglés, español, francés y neerlandés.",
      "Super Klappix est né pendant des soirées libres, d'abord comme un petit jeu de cartes "
      "pour nos enfants et petits-enfants. Chaque version a apporté du nouveau : d'autres "
      "groupes d'images, plus de cartes, des jokers et des cartes bonus, vos propres images et "
      "séries d'images, et enfin cinq langues : allemand, anglais, espagnol, français et "
      "néerlandais.",
      "Super Klappix is in vrije avonden ontstaan, eerst als klein kaartspel voor onze eigen "
      "kinderen en kleinkinderen. Elke versie bracht iets nieuws: meer groepen plaatjes, meer "
      "kaarten, jokers en bonuskaarten, eigen plaatjes en plaatjessets en ten slotte vijf talen: "
      "Duits, Engels, Spaans, Frans en Nederlands."}},
    {"Label2",
     TextSlot::Caption,
     {"Zuerst wurde das Spiel nur in der Familie und unter Freunden weitergegeben. Seitdem ist "
      "es für alle Familien kostenlos, und das bleibt auch so.",
      "At first the game was only passed on within the family and among friends. Since then it "
      "has been free of charge for every family, and it will stay that way.",
      "Al principio el juego solo se pasaba dentro de la familia y entre amigos. Desde entonces "
      "es gratuito para todas las familias, y así seguirá.",
      "Au début, le jeu ne circulait qu'en famille et entre amis. Depuis, il est gratuit pour "
      "toutes les familles, et il le restera.",
      "Eerst werd het spel alleen binnen de familie en onder vrienden doorgegeven. Sindsdien is "
      "het gratis voor elk gezin, en dat blijft zo."}},
    {"Label3",
     TextSlot::Caption,
     {"Super Klappix ist Freeware und nicht kommerziell: Es darf nur unverändert und kostenlos "
      "weitergegeben und nicht verkauft werden. Die Rechte an "
      "Programm und Bildern liegen bei der Klappix-Werkstatt. Bezahlen muss niemand etwas; wer "
      "Danke sagen möchte, findet unter den Webseiten eine Dankeseite.",
      "Super Klappix is non-profit freeware: it may only be passed on unchanged and free of "
      "charge, and it may not be sold. The rights to the program and "
      "its pictures belong to the Klappix workshop. Nobody has to pay anything; if you would "
      "like to say thank you, the web sites include a thank-you page.",
      "Super Klappix es freeware sin fines de lucro: solo se puede pasar sin cambios y gratis, y "
      "no se puede vender. Los derechos del programa y de las "
      "imágenes son del taller Klappix. Nadie tiene que pagar nada; quien quiera dar las "
      "gracias encontrará una página de agradecimiento entre los sitios web.",
      "Super Klappix est un freeware sans but lucratif : il ne peut être transmis que sans "
      "modification et gratuitement, et il ne peut pas être vendu. "
      "Les droits sur le programme et les images appartiennent à l'atelier Klappix. Personne "
      "n'a rien à payer ; pour dire merci, une page de remerciement se trouve parmi les sites "
      "web.",
      "Super Klappix is freeware zonder winstoogmerk: het mag alleen ongewijzigd en gratis "
      "worden doorgegeven en mag niet verkocht worden. De rechten "
      "op het programma en de plaatjes liggen bij de Klappix-werkplaats. Niemand hoeft iets te "
      "betalen; wie wil bedanken, vindt bij de websites een bedankpagina."}},
};

} // namespace

// Ties the tables together for the window named Info03. A height of 7170 leaves room for the
// frame, which starts at 1920 and is 5130 high, ending at 7050. The last paragraph, Label3, ends
// at 5160 + 1770 = 6930, inside that frame. The width of 10290 covers the frame's right edge at
// 120 + 10050 = 10170. No .layout is set, so the heading and exit pictures are listed in
// info03Controls itself. No count travels with the arrays here, so adding a control or a text
// entry needs no change to this descriptor.
const DialogDescription info03 = {.name = "Info03",
                                  .width = 10290,
                                  .height = 7170,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Abandonar,
                                  .sound = "Gitarre",
                                  .soundMoment = SoundMoment::BeforeTexts,
                                  .controls = info03Controls,
                                  .texts = info03Texts};
