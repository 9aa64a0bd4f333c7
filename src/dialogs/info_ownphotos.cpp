/*
 * Describes one information window that explains how the player's own photos become a picture
 * group. The controls array gives its layout: the heading and exit pictures, one full-width accent
 * line and two paragraphs with a shorter accent line between them. The texts table fills those two
 * paragraphs in five languages. info13 binds the layout and texts to the window's size, heading,
 * exit tooltip and sound. Nothing here runs; every object is constant data that the window code
 * reads, and each text entry names its paragraph, so a paragraph's name must match in both arrays.
 */
#include "infowindow_descriptions.h"

#include "widgets/style.h"

namespace {

// Two paragraphs under the header, as in the choosers' help.
const ControlSpec controls[] = {
    headingPicture(4215, 975),
    exitPicture(9480),
    accentLine("Line1_0", 0, 1140, 10275),
    paragraph("TextFeld_0", 240, 1320, 9615, 2535),
    accentLine("Line1_1", 240, 3885, 9615),
    paragraph("TextFeld_1", 240, 3960, 9615, 2535),
};

// Each entry names a paragraph from controls, fills its caption slot and holds the text in German,
// English, Spanish, French and Dutch, always in that order. Adding a language therefore means a
// sixth string in every entry. Adjacent literals, as in the split Dutch text, are joined by the
// compiler into one string. The escaped \" in the second paragraph puts a real double quote into
// the shown sentence, which names the one character a group name may not hold.
const WindowText texts[] = {
    {"TextFeld_0",
     TextSlot::Caption,
     {"Hier werden eigene Fotos zu einer Bildergruppe. Einen Ordner wählen oder mehrere Fotos. "
      "Das Spiel liest sie, stellt sie aufrecht und schneidet jedes auf die Form einer Karte zu, "
      "um das Wichtigste herum. Was keine Karte wird, steht rechts mit dem Grund: keine Bilder, "
      "beschädigte oder zu kleine Dateien und Fotos, die einem anderen fast gleichen.",
      "Here your own photos become a picture group. Choose a folder or several photos. The game "
      "reads them, turns them upright and cuts each one to the shape of a card around what "
      "matters. What does not become a card is listed on the right with the reason: files that "
      "are no pictures, damaged or too small, and photos that look almost like another one.",
      "Aquí tus propias fotos se convierten en un grupo de imágenes. Elige una carpeta o varias "
      "fotos. El juego las lee, las endereza y recorta cada una a la forma de un naipe alrededor "
      "de lo importante. Lo que no se convierte en naipe aparece a la derecha con el motivo: "
      "archivos que no son imágenes, dañados o demasiado pequeños y fotos casi iguales a otra.",
      "Ici, vos propres photos deviennent un groupe d'images. Choisissez un dossier ou plusieurs "
      "photos. Le jeu les lit, les redresse et découpe chacune à la forme d'une carte autour de "
      "l'essentiel. Ce qui ne devient pas une carte figure à droite avec la raison : fichiers "
      "qui ne sont pas des images, endommagés ou trop petits, et photos presque pareilles à une "
      "autre.",
      "Hier worden jullie eigen foto's een groep plaatjes. Kies een map of een paar foto's. Het "
      "spel "
      "leest ze, zet ze rechtop en snijdt elke foto bij tot de vorm van een kaart, rond wat "
      "ertoe doet. Wat geen kaart wordt, staat rechts met de reden: bestanden die geen plaatjes "
      "zijn, beschadigd of te klein, en foto's die bijna gelijk zijn aan een andere."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Der Name der Gruppe darf jedes Zeichen außer dem Anführungszeichen (\") enthalten. Ein "
      "Klick auf ein Foto macht es zur Bonuskarte. "
      "OK speichert Kopien der Karten bei den eigenen Bildern des Spiels; die Fotos selbst "
      "bleiben unverändert und dürfen danach gelöscht werden. Entfernt wird eine Gruppe in der "
      "Auswahl der eigenen Bilder.",
      "The group's name may hold any character but the double quote (\"). Click a photo to make it "
      "the bonus card. OK "
      "saves copies of the cards with the game's own pictures; the photos themselves stay as "
      "they are and may be deleted afterwards. A group is removed in the chooser of own "
      "pictures.",
      "El nombre del grupo puede contener cualquier carácter salvo las comillas (\"). Un clic en "
      "una foto la convierte en naipe de bonificación. OK guarda copias de los naipes con las "
      "imágenes "
      "propias del juego; las "
      "fotos no cambian y se pueden borrar después. Un grupo se elimina en la selección de "
      "imágenes propias.",
      "Le nom du groupe peut contenir tous les caractères sauf les guillemets (\"). Un clic sur "
      "une photo en fait "
      "la carte bonus. OK enregistre des copies des cartes avec les images personnelles du jeu ; "
      "les photos restent inchangées et peuvent être supprimées ensuite. Un groupe se supprime "
      "dans le choix des images personnelles.",
      "De naam van de groep mag alle tekens bevatten behalve het aanhalingsteken (\"). Klik op een "
      "foto om er de bonuskaart van "
      "te maken. OK bewaart kopieën van de kaarten bij de eigen plaatjes van het spel; de "
      "foto's zelf blijven zoals ze zijn en mogen daarna weg. Een groep verwijderen jullie in de "
      "keuze "
      "van de eigen plaatjes."}},
};

} // namespace

// The height of 6615 fits the layout in controls. The first paragraph runs from 1320 to 3855 (1320
// + 2535), the accent line sits 30 below it at 3885, and the second paragraph covers 3960 to 6495,
// leaving 120 to the bottom edge. The width of 10275 equals the width of the full-width accent
// line. The sound is set to play after the texts are placed.
const DialogDescription info13 = {.name = "Info13",
                                  .width = 10275,
                                  .height = 6615,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Salida,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::AfterTexts,
                                  .controls = controls,
                                  .texts = texts};
