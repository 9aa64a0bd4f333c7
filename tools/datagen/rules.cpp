// The rules of the game as RTF documents, one per language, in DOCs/.

#include "rules.h"

#include "content.h"
#include "files/records.h"

using namespace gen;

namespace {

// clang-format off
const Rules kRules[5] = {
    {"de", "Super Klappix \xe2\x80\x93 die Spielregeln",
     "Super Klappix ist ein Merkspiel f\xc3\xbcr einen bis achtzehn Spieler ab etwa vier Jahren. Alle Karten liegen verdeckt auf dem Tisch; wer sich gut merkt, wo welches Bild liegt, findet die meisten Paare.",
     {{"Vor dem Spiel", "Tragt eure Namen in der Namenliste ein und markiert alle, die mitspielen. W\xc3\xa4hlt eine Bildergruppe, die Zahl der Karten und, wenn ihr m\xc3\xb6gt, eine sch\xc3\xb6ne R\xc3\xbc""ckseite. Die Reihenfolge der Spieler wird bei jedem Spiel neu ausgelost."},
      {"Ein Zug", "Wer an der Reihe ist, deckt eine Karte auf und danach eine zweite. Oben im Fenster steht, wer gerade dran ist und wie viele Punkte er hat."},
      {"Ein Paar", "Zeigen beide Karten dasselbe Bild, ist es ein Paar: Es gibt 5 Punkte, beide Karten verschwinden vom Tisch, und derselbe Spieler darf gleich noch einmal."},
      {"Zwei verschiedene Bilder", "Passen die Bilder nicht zusammen, gibt es keinen Punkt. Die Karten werden wieder umgedreht, und der n\xc3\xa4""chste Spieler ist dran. Gut aufpassen und merken!"},
      {"Joker und Bonuskarten", "Ein Joker kostet 10 Punkte (weniger als 0 Punkte hat aber niemand), verschwindet vom Tisch, und der n\xc3\xa4""chste Spieler ist dran. Eine Bonuskarte bringt 10 Punkte, verschwindet ebenfalls, und derselbe Spieler darf weitermachen."},
      {"Der Weiter-Klick", "Nach jedem Paar, jedem falschen Paar, jedem Joker und jeder Bonuskarte wartet das Spiel auf einen Klick auf die freie Fl\xc3\xa4""che des Fensters oder auf die Meldezeile. So k\xc3\xb6nnen alle in Ruhe sehen, welche Karten aufgedeckt sind."},
      {"Das Ende", "Wenn keine Karte mehr auf dem Tisch liegt, werden alle Karten aufgedeckt gezeigt und die Punkteliste \xc3\xb6""ffnet sich. Wer die meisten Punkte hat, gewinnt. Mit \xe2\x80\x9eNeues Spiel\xe2\x80\x9c in der Punkteliste oder auf der Tastenleiste (dem W\xc3\xbcrfel) geht es gleich weiter."}},
     "Viel Spa\xc3\x9f beim Spielen!"},
    {"en", "Super Klappix \xe2\x80\x93 the rules",
     "Super Klappix is a memory game for one to eighteen players from about four years old. All cards lie face down on the table; whoever remembers best where each picture lies finds the most pairs.",
     {{"Before the game", "Enter your names in the list of names and mark everyone who plays. Choose a picture group, the number of cards and, if you like, a nice card back. The order of the players is drawn anew for every game."},
      {"A turn", "The player whose turn it is turns over one card and then a second one. The top of the window shows whose turn it is and how many points they have."},
      {"A pair", "If both cards show the same picture, it is a pair: it scores 5 points, both cards leave the table and the same player plays again."},
      {"Two different pictures", "If the pictures do not match, there are no points. The cards are turned face down again, and it's the next player's turn. Watch closely and remember!"},
      {"Jokers and bonus cards", "A joker costs 10 points (but no score goes below 0), leaves the table and the turn passes to the next player. A bonus card gives 10 points, also leaves the table, and the same player plays on."},
      {"The extra click", "After every pair, every wrong pair, every joker and every bonus card the game waits for one click on the free area of the window or on the message line. That way everybody has time to see which cards are face up."},
      {"The end", "When no card is left on the table, all cards are shown face up and the score list opens. The player with the most points wins. \xe2\x80\x9cNew game\xe2\x80\x9d in the score list, or the dice button \xe2\x80\x9cNew game\xe2\x80\x9d on the button bar, starts the next game straight away."}},
     "Have fun playing!"},
    {"es", "Super Klappix \xe2\x80\x93 las reglas del juego",
     "Super Klappix es un juego de memoria para uno a dieciocho jugadores a partir de unos cuatro a\xc3\xb1os. Todos los naipes est\xc3\xa1n boca abajo sobre la mesa; quien mejor recuerda d\xc3\xb3nde est\xc3\xa1 cada imagen encuentra m\xc3\xa1s parejas.",
     {{"Antes de jugar", "Escribe los nombres en la lista de nombres y marca a todos los que juegan. Elige un grupo de im\xc3\xa1genes, el n\xc3\xbamero de naipes y, si quieres, un reverso bonito. El orden de los jugadores se sortea de nuevo en cada partida."},
      {"Un turno", "Quien tiene el turno da la vuelta a un naipe y despu\xc3\xa9s a otro. Arriba en la ventana se ve a qui\xc3\xa9n le toca y cu\xc3\xa1ntos puntos tiene."},
      {"Una pareja", "Si los dos naipes muestran la misma imagen, es una pareja: vale 5 puntos, los dos naipes salen de la mesa y el mismo jugador vuelve a jugar."},
      {"Dos im\xc3\xa1genes distintas", "Si las im\xc3\xa1genes no coinciden, no hay puntos. Los naipes se vuelven boca abajo y le toca al siguiente jugador. \xc2\xa1""F\xc3\xadjate bien y recuerda!"},
      {"Comodines y naipes de bonificaci\xc3\xb3n", "Un comod\xc3\xadn cuesta 10 puntos (pero nadie baja de 0 puntos), sale de la mesa y el turno pasa al siguiente jugador. Un naipe de bonificaci\xc3\xb3n da 10 puntos, tambi\xc3\xa9n sale de la mesa y el mismo jugador sigue."},
      {"El clic para seguir", "Despu\xc3\xa9s de cada pareja, de cada intento fallido, de cada comod\xc3\xadn y de cada naipe de bonificaci\xc3\xb3n, el juego espera un clic en la parte libre de la ventana o en la l\xc3\xadnea de mensajes. As\xc3\xad todos pueden ver con calma qu\xc3\xa9 naipes est\xc3\xa1n descubiertos."},
      {"El final", "Cuando no queda ning\xc3\xban naipe en la mesa, se muestran todos boca arriba y se abre la lista de puntos. Gana quien tenga m\xc3\xa1s puntos. Con \xc2\xabJuego nuevo\xc2\xbb en la lista de puntos, o con el bot\xc3\xb3n del dado \xc2\xabPartido nuevo\xc2\xbb en la barra de botones, empieza enseguida otra partida."}},
     "\xc2\xa1""Divi\xc3\xa9rtete jugando!"},
    {"fr", "Super Klappix \xe2\x80\x93 les r\xc3\xa8gles du jeu",
     "Super Klappix est un jeu de m\xc3\xa9moire pour un \xc3\xa0 dix-huit joueurs, d\xc3\xa8s quatre ans environ. Toutes les cartes sont pos\xc3\xa9""es face cach\xc3\xa9""e sur la table\xc2\xa0; celui qui retient le mieux o\xc3\xb9 se trouve chaque image trouve le plus de paires.",
     {{"Avant la partie", "Inscrivez vos noms dans la liste et marquez tous ceux qui jouent. Choisissez un groupe d'images, le nombre de cartes et, si vous voulez, un joli dos de carte. L'ordre des joueurs est tir\xc3\xa9 au sort \xc3\xa0 chaque partie."},
      {"Un tour", "Le joueur dont c'est le tour retourne une carte, puis une deuxi\xc3\xa8me. En haut de la fen\xc3\xaatre, vous voyez qui doit jouer et combien de points il a."},
      {"Une paire", "Si les deux cartes montrent la m\xc3\xaame image, c'est une paire\xc2\xa0: elle rapporte 5 points, les deux cartes quittent la table et le m\xc3\xaame joueur rejoue."},
      {"Deux images diff\xc3\xa9rentes", "Si les images ne sont pas identiques, il n'y a pas de point. Les cartes sont remises face cach\xc3\xa9""e et c'est au joueur suivant de jouer. Regardez bien et retenez\xc2\xa0!"},
      {"Jokers et cartes bonus", "Un joker co\xc3\xbbte 10 points (mais personne ne descend sous 0 point), quitte la table et c'est au joueur suivant de jouer. Une carte bonus rapporte 10 points, quitte aussi la table, et le m\xc3\xaame joueur continue."},
      {"Le clic pour continuer", "Apr\xc3\xa8s chaque paire, chaque erreur, chaque joker et chaque carte bonus, le jeu attend un clic sur la partie libre de la fen\xc3\xaatre ou sur la ligne des messages. Ainsi, tout le monde voit tranquillement les cartes retourn\xc3\xa9""es."},
      {"La fin", "Quand il ne reste plus de carte sur la table, toutes les cartes sont montr\xc3\xa9""es face visible et la liste des points s'ouvre. Celui qui a le plus de points gagne. \xc2\xab\xc2\xa0Nouveau jeu\xc2\xa0\xc2\xbb, dans la liste des points ou sur la barre de boutons (le d\xc3\xa9), lance tout de suite la partie suivante."}},
     "Amusez-vous bien\xc2\xa0!"},
    {"nl", "Super Klappix \xe2\x80\x93 de spelregels",
     "Super Klappix is een geheugenspel voor \xc3\xa9\xc3\xa9n tot achttien spelers vanaf ongeveer vier jaar. Alle kaarten liggen omgekeerd op tafel; wie het best onthoudt waar elk plaatje ligt, vindt de meeste paren.",
     {{"Voor het spel", "Vul de namen in de namenlijst in en markeer iedereen die meespeelt. Kies een plaatjesgroep, het aantal kaarten en, als je wilt, een mooie achterkant. De volgorde van de spelers wordt bij elk spel opnieuw geloot."},
      {"Een beurt", "Wie aan de beurt is, draait een kaart om en daarna nog een. Bovenaan in het venster staat wie aan de beurt is en hoeveel punten hij heeft."},
      {"Een paar", "Laten beide kaarten hetzelfde plaatje zien, dan is het een paar: dat levert 5 punten op, beide kaarten verdwijnen van tafel en dezelfde speler mag nog een keer."},
      {"Twee verschillende plaatjes", "Passen de plaatjes niet bij elkaar, dan zijn er geen punten. De kaarten worden weer omgedraaid en de volgende speler is aan de beurt. Goed opletten en onthouden!"},
      {"Jokers en bonuskaarten", "Een joker kost 10 punten (maar niemand komt onder de 0 punten), verdwijnt van tafel en de volgende speler is aan de beurt. Een bonuskaart levert 10 punten op, verdwijnt ook van tafel en dezelfde speler mag doorgaan."},
      {"De klik om verder te gaan", "Na elk paar, elke misser, elke joker en elke bonuskaart wacht het spel op een klik op het vrije deel van het venster of op de berichtregel. Zo kan iedereen rustig zien welke kaarten open liggen."},
      {"Het einde", "Als er geen kaart meer op tafel ligt, worden alle kaarten open getoond en gaat de puntenlijst open. Wie de meeste punten heeft, wint. Met \xe2\x80\x98Start spel\xe2\x80\x99 in de puntenlijst, of met de dobbelsteen \xe2\x80\x98Nieuw spel\xe2\x80\x99 op de knoppenbalk, begint meteen het volgende spel."}},
     "Veel speelplezier!"},
};
// clang-format on

// RTF text: ASCII as is, Windows-1252 characters as \'xx, anything else as \uN?.
QByteArray rtfText(const char* utf8) {
    // Builds the escaped RTF bytes one UTF-16 unit at a time. writeRules puts the result straight
    // between control words, so the output must carry no unescaped brace or backslash.
    QByteArray out;
    // The rules texts are UTF-8 literals. Decoding them first lets each non-ASCII character be
    // judged as one unit instead of as its separate UTF-8 bytes. A character above U+FFFF arrives
    // as two surrogate units, and each unit gets its own escape.
    for (QChar c : QString::fromUtf8(utf8)) {
        const char16_t u = c.unicode();
        // A backslash starts an RTF control word and braces open and close groups, so these three
        // are written with a backslash in front. The test has to come before the plain ASCII
        // branch, which would otherwise copy them through unchanged.
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // The encoded byte is used only when canEncode confirms the character has a
            // Windows-1252 byte. The \ansicpg1252 in the document header tells readers to map the
            // \'xx escapes through that code page.
            const QByteArray b = Cp1252::encode(QString(c));
            if (Cp1252::canEncode(c))
                out += QByteArray("\\'") +
                       QByteArray::number(quint8(b.at(0)), 16).rightJustified(2, '0');
            else
                out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
    return out;
}

} // namespace

// Indexes kRules directly, so language must be 0 .. 4 in the order de, en, es, fr, nl.
// writeWebSite relies on that order when it pairs rulesIn(i) with the entry at the same index of
// its own language table.
const Rules& rulesIn(int language) {
    return kRules[language];
}

// Writes one complete RTF document per entry of kRules. Each document is built in memory and saved
// in one call, with paragraphs in this order: title, introduction, seven heading and paragraph
// pairs, closing line.
void writeRules(Tree& tree) {
    // Loops over the array itself rather than through rulesIn, so each of the five entries
    // produces exactly one file.
    for (const Rules& r : kRules) {
        QByteArray doc;
        // Opens the outer group: RTF version 1, ANSI with code page 1252 so the \'xx escapes from
        // rtfText decode as Windows-1252, and font 0 as the default font. Every language gets this
        // same header.
        doc += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031\r\n";
        // Font table with a single entry, Arial as font 0. Every paragraph selects it through \f0
        // in the defaults below.
        doc += "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n";
        // Colour table. The empty entry before the first semicolon is colour 0, the automatic
        // colour, so \cf1 refers to the first RGB entry (0,154,214), used for the title and
        // closing line, and \cf2 to the second (200,30,30), used for headings.
        doc += "{\\colortbl;\\red0\\green154\\blue214;\\red200\\green30\\blue30;}\r\n";
        doc += "\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\r\n";
        // Each paragraph sits in its own group, so \b, \fs40 (20 pt) and \cf1 end at the closing
        // brace instead of carrying into the next paragraph. \qc centres the title, and \par ends
        // the paragraph inside the group.
        doc += "{\\pard\\qc\\sa300\\b\\fs40\\cf1 " + rtfText(r.title) + "\\par}\r\n";
        // The introduction is set at \fs24 (12 pt), with 240 twips after it before the first
        // heading.
        doc += "{\\pard\\sa240\\fs24 " + rtfText(r.intro) + "\\par}\r\n";
        for (const auto& s : r.sections) {
            // s[0] is the heading and s[1] its paragraph. \keepn keeps the heading on the same
            // page as the paragraph after it, \sb120 adds space above, and \fs28 is 14 pt in the
            // second table colour.
            doc += "{\\pard\\sb120\\sa80\\keepn\\b\\fs28\\cf2 " + rtfText(s[0]) + "\\par}\r\n";
            // The section paragraph uses the body size again; its own group means the heading's
            // bold and colour are already gone.
            doc += "{\\pard\\sa200\\fs24 " + rtfText(s[1]) + "\\par}\r\n";
        }
        // The closing line is centred, bold and in colour 1 like the title, with \sb240 space
        // above it to set it apart from the last section.
        doc += "{\\pard\\qc\\sb240\\b\\fs28\\cf1 " + rtfText(r.closing) + "\\par}\r\n";
        // Closes the outer group opened by {\rtf1; without this brace the braces of the document
        // do not balance.
        doc += "}\r\n";
        // The file name comes from the suffix: "fr" gives DOCs/Spielregeln_fr.rtf. The path is
        // relative to the tree, like every other output of the generator.
        tree.saveBytes(QStringLiteral("DOCs/Spielregeln_%1.rtf").arg(QLatin1String(r.suffix)), doc);
    }
}
