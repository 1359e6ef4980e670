# ODCHYLANIE: field and line deflection, the line output stage and the EHT.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Odchylanie~ strumienia elektronów
  TEXT
  TEXT Strumień z wyrzutni kineskopu odchylają pola magnetyczne dwóch par
  TEXT ~cewek odchylających~ na szyjce. Prąd w cewkach ma kształt ~piły~:
  TEXT rośnie liniowo (strumień biegnie przez ekran - ~ruch roboczy~), potem
  TEXT szybko wraca (~powrót~, strumień wygaszony).
  TEXT
  TEXT       odchylanie poziome (linii):   15625 Hz, ruch 52 µs, powrót 12 µs
  TEXT       odchylanie pionowe (pola):    50 Hz, ruch ok. 19 ms, powrót ok. 1 ms
  TEXT
  TEXT Odchylanie poziome potrzebuje dużej mocy biernej (kilka A w cewkach,
  TEXT impulsy ponad 1000 V), pionowe - małej. Stopień linii zasila przy tym
  TEXT kineskop: wysokie napięcie anody, ostrość, siatka g2.
  # the line sawtooth current: 52 us trace, 12 us flyback, 1 us = 2 px
  LINE 40, 340, 620, 340
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 4
    LINE 50+%A*128, 390, 154+%A*128, 290
    LINE 154+%A*128, 290, 178+%A*128, 390
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 60, 270
  TEXT ruch roboczy 52 µs
  MOVE_PEN 170, 396
  TEXT powrót 12 µs
  MOVE_PEN 500, 270
  TEXT prąd cewek
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Cewki odchylające~ na szyjce kineskopu
  TEXT Cewki poziome (~siodłowe~) leżą wewnątrz, nad i pod strumieniem: ich pole
  TEXT jest pionowe i odchyla strumień w poziomie. Cewki pionowe nawinięte są
  TEXT na ~rdzeń ferrytowy~ (toroidalnie) na zewnątrz. Kąt odchylania to 90
  TEXT albo 110 stopni - im większy, tym krótszy kineskop i większa moc.
  # a cross-section of the neck: the beam, the saddle coils and the ferrite ring
  CIRCLE 320, 270, 40
  CIRCLE 320, 270, 110
  CIRCLE 320, 270, 140
  SET_COLOURS 4, 0
  FILLED_ELLIPSE 320, 205, 55, 14
  FILLED_ELLIPSE 320, 335, 55, 14
  SET_COLOURS 1, 0
  FILLED_ELLIPSE 245, 270, 14, 40
  FILLED_ELLIPSE 395, 270, 14, 40
  SET_COLOURS 0, 4
  CIRCLE 320, 270, 4
  LINE 320, 160, 320, 380
  LINE 316, 168, 320, 160
  LINE 324, 168, 320, 160
  MOVE_PEN 480, 180
  TEXT czerwone:
  TEXT cewki poziome
  TEXT (siodłowe)
  MOVE_PEN 480, 330
  TEXT niebieskie:
  TEXT cewki pionowe
  MOVE_PEN 24, 180
  TEXT pole B
  MOVE_PEN 24, 194
  TEXT cewek poz.
  MOVE_PEN 60, 390
  TEXT Pierścień: rdzeń ferrytowy. Środek: strumień.
  END_OF_PAGE

section 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Odchylanie pionowe~
  TEXT Generator pola (wyzwalany impulsem z integratora) ładuje kondensator
  TEXT prądem stałym: powstaje napięcie piłokształtne 50 Hz. ~Wzmacniacz~
  TEXT ~odchylania pionowego~ (przeciwsobny, scalony) zamienia je na prąd
  TEXT cewek - ok. 1 A międzyszczytowo. Rezystor w obwodzie cewek daje
  TEXT ujemne sprzężenie zwrotne: prąd ma dokładnie kształt piły.
  TEXT
  TEXT Regulacje: ~wysokość~ (amplituda piły), ~liniowość~ pionowa (kształt),
  TEXT częstotliwość pola (w starszych odbiornikach). Na powrót, ok. 1 ms,
  TEXT ~generator powrotu~ podnosi chwilowo napięcie zasilania wzmacniacza,
  TEXT by prąd zdążył szybko zmienić kierunek w indukcyjności cewek.
  # field sawtooth: 19 ms trace, 1 ms retrace, 1 ms = 6 px
  LINE 40, 340, 620, 340
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 4
    LINE 60+%A*130, 400, 184+%A*130, 280
    LINE 184+%A*130, 280, 190+%A*130, 400
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 60, 262
  TEXT 20 ms (50 Hz)
  MOVE_PEN 24, 408
  PLAIN_TEXT Brak piły: jasna, pozioma kreska przez środek ekranu.
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Stopień końcowy odchylania poziomego~
  TEXT Tranzystor pracuje jako ~klucz~. Wskaż elementy prawym przyciskiem.
  MOVE_PEN 0, 0
  PICTURE ODCSTOP.CGV
  MOVE_PEN 280, 90
  TEXT +U (ok. 110 V)
  MOVE_PEN 486, 124
  TEXT anoda
  MOVE_PEN 450, 266
  TEXT cewki
  MOVE_PEN 450, 312
  TEXT Cs
  MOVE_PEN 40, 282
  TEXT z VCO
  MOVE_PEN 24, 366
  TEXT Prąd w cewce o indukcyjności L przy stałym napięciu U rośnie liniowo:
  TEXT di/dt = U/L. Dlatego wystarczy przyłożyć do cewek stałe napięcie,
  TEXT by popłynął prąd w kształcie piły. Lewy przycisk: dalej.
  SET_VARIABLE 1=5
  SET_VARIABLE 3=5
  SET_VARIABLE 6=6
  SET_VARIABLE 7=6
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Jak powstaje ~piła prądu~ linii: cztery fazy
  TEXT  1. Tranzystor nasycony: napięcie U na cewkach, prąd rośnie liniowo
  TEXT     (prawa połowa ekranu).
  TEXT  2. Tranzystor zatkany: energia cewek przechodzi do kondensatora
  TEXT     powrotu. Pół okresu rezonansu (ok. 12 µs) odwraca prąd, a na
  TEXT     kolektorze powstaje ~impuls powrotu~ ok. 8 - 10 razy większy od U.
  TEXT  3. Dioda tłumiąca przewodzi: prąd maleje liniowo do zera (lewa
  TEXT     połowa ekranu), energia wraca do zasilania.
  TEXT  4. Tranzystor znów przewodzi, zanim prąd zmieni kierunek.
  SET_COLOURS 4, 0
  MOVE_PEN 0, 0
  PICTURE ODCPRZEB.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 60, 166
  PLAIN_TEXT prąd cewek
  MOVE_PEN 310, 300
  PLAIN_TEXT impuls ok. 1000 V
  MOVE_PEN 60, 380
  PLAIN_TEXT napięcie kolektora
  MOVE_PEN 240, 258
  PLAIN_TEXT powrót
  MOVE_PEN 88, 414
  PLAIN_TEXT 3           1         2         3            1
  END_OF_PAGE

section 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Transformator linii~ i ~wysokie napięcie~
  TEXT Impulsy powrotu transformuje się w górę. Ich prostowanie daje:
  TEXT
  TEXT     wysokie napięcie anody (WN)      ok. 16 kV (czarno-biały)
  TEXT     napięcie ostrości                ok. 0 .. 500 V
  TEXT     napięcie siatki g2               ok. 400 - 600 V
  TEXT     zasilanie stopnia wizji          ok. 180 V
  TEXT     żarzenie, zasilanie m.cz.        kilka - kilkanaście V
  TEXT
  TEXT ~Powielacz~ lub ~transformator diodowo-dzielony~ (uzwojenie WN podzielone
  TEXT na części z diodami) daje WN przy mniejszych impulsach na uzwojeniu.
  TEXT Pojemność kineskopu (warstwa grafitu) filtruje WN.
  TEXT
  TEXT ~Uwaga!~ Kineskop długo trzyma ładunek WN także po wyłączeniu. Przed
  TEXT dotknięciem kapturka rozładowuje się go do warstwy grafitu.
  TEXT Zbyt wysokie WN daje też promieniowanie X - stąd ~zabezpieczenie~
  TEXT wyłączające odchylanie linii.
  SET_COLOURS 4, 0
  RECTANGLE 40, 35, 600, 110
  SET_COLOURS 0, 4
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Liniowość~ odchylania poziomego
  TEXT Ekran jest prawie płaski, a strumień obraca się wokół środka odchylania:
  TEXT ta sama zmiana kąta daje na brzegach większe przesunięcie. Przy piłę
  TEXT liniowej brzegi obrazu byłyby rozciągnięte. ~Kondensator S~ szeregowo
  TEXT z cewkami zaokrągla piłę w kształt litery S (czerwona linia).
  TEXT ~Cewka liniowości~ z magnesem wyrównuje różnicę między stronami,
  TEXT wynikającą z rezystancji cewek i tranzystora.
  LINE 100, 280, 540, 280
  LINE 320, 140, 320, 420
  LINE 100, 410, 540, 150
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 280+130*SIN(1.0)/SIN(1.0)
  REPEAT 44
    CALC_A %A+1
    CALC_C 280-130*SIN((%A-22)/22)/SIN(1)
    LINE 100+(%A-1)*10, %B, 100+%A*10, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 330, 140
  TEXT prąd
  MOVE_PEN 470, 286
  TEXT czas
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia odchylania~
  TEXT
  TEXT  pozioma kreska przez ekran       brak odchylania pionowego
  TEXT  obraz ściśnięty u dołu/góry      liniowość, kondensator, wzmacniacz
  TEXT  pionowa kreska (rzadko, groźne   brak prądu cewek poziomych - od razu
  TEXT  wypalenie luminoforu)            wyłączyć!
  TEXT  ciemny ekran, dźwięk jest        brak WN: tranzystor linii,
  TEXT  (lub cichnie)                    transformator, dioda WN
  TEXT  obraz wąski, pulsuje             za niskie zasilanie stopnia linii
  TEXT  pisk 15625 Hz, trzaski, zapach   przebicie WN, zużyty transformator
  SET_COLOURS 4, 0
  LINE 280, 36, 280, 150
  SET_COLOURS 0, 4
  MOVE_PEN 24, 180
  TEXT ~Podsumowanie~
  TEXT  1. Prąd cewek ma kształt piły: linia 64 µs (52 + 12), pole 20 ms.
  TEXT  2. Tranzystor linii jest kluczem; dioda tłumiąca daje lewą połowę.
  TEXT  3. Powrót to pół okresu rezonansu cewek z kondensatorem (12 µs).
  TEXT  4. Transformator linii daje WN ok. 16 kV i inne napięcia.
  TEXT  5. Kondensator S i cewka liniowości poprawiają liniowość.
  TEXT  6. Odchylanie pionowe: wzmacniacz ze sprzężeniem, generator powrotu.
  END_OF_PAGE
