# WSTĘP, the introduction lesson. A small sample of the source language that uses every
# command of a lesson page; content/README.md explains each line.

section 1
  # The colours every RESET_PAGE returns to: black ink, red emphasis.
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 20
  TEXT Witamy w kursie ~odbiorników telewizyjnych~.
  TEXT
  TEXT Każda strona to rysunek i kilka wierszy tekstu. Słowa
  TEXT zaznaczone na żółto objaśnia pomoc: kliknij kineskop.
  TEXT     Ten wiersz zaczyna się od czterech odstępów.
  MOVE_PEN 0, 40
  PICTURE BLOKI.CGV
  # A left press on hot area 1 (the aerial) leads to page 3, on area 2 to page 2.
  SET_VARIABLE 1=3
  SET_VARIABLE 2=2
  MOVE_PEN 24, 300
  TEXT Kliknij prawym przyciskiem blok rysunku, aby zobaczyć opis,
  TEXT lewym antenę, aby przejść do strony 3.
  PLAIN_TEXT Ten wiersz pisze PLAIN_TEXT, bez znaczników.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 1, 14
  LINE 20, 60, 620, 60
  RECTANGLE 20, 80, 200, 180
  CIRCLE 320, 130, 50
  FILLED_BAR 440, 80, 620, 180
  GREY_BAR 460, 100, 600, 160
  FILLED_ELLIPSE 320, 300, 120, 60
  MOVE_PEN 24, 20
  TEXT Linia, prostokąt, okrąg, pasy i ~elipsa~.
  # Stroked triplex letters at magnification 2, then the 8x8 font again.
  CALC_A 2
  SPECIAL 3
  MOVE_PEN 24, 380
  PLAIN_TEXT Napis pismem wektorowym
  SPECIAL 4
  MOVE_PEN 360, 380
  PLAIN_TEXT i gotyckim
  CALC_A 1
  SPECIAL 5
  # Polish letters built from marks on and off, a beep and three tones.
  SPECIAL 6
  SPECIAL 7
  SPECIAL 1
  SPECIAL 2
  END_OF_PAGE

section 3
  CLEAR_PAGE
  RESET_PAGE
  MOVE_PEN 24, 20
  TEXT Sinusoida rysowana w pętli: rejestry A i B liczą punkty.
  CALC_A 0
  CALC_B 200
  REPEAT 72
    CALC_C 200-SIN(%A/6)*100
    LINE 40+%A*8, %B, 48+%A*8, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  CALC_D %A*2+FACT3-SQRT16+ABS(-1)-SQR2+COS0-EXP0+LN1+LOG10+ARCTAN0-1
  LOAD_REGISTERS
  MOVE_PEN %C, %D+330
  TEXT Koniec pętli.
  TONE 440, 100
  WAIT 200
  BLANK_DISPLAY 1
  END_OF_PAGE

section 4
  CLEAR_PAGE
  MOVE_PEN 0, 40
  PICTURE BLOKI.CGV
  MARK_AREA 2
  MOVE_PEN 24, 300
  TEXT Zaznaczona ~głowica~: polecenia MARK_AREA i UNMARK_AREA.
  WAIT 500
  UNMARK_AREA 2
  TEXT Program PATRUN pokaże obraz kontrolny.
  RUN_PROGRAM PATRUN $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

page 5
  CLEAR_PAGE
  MOVE_PEN 24, 40
  TEXT Program PCXSHOW pokaże przekrój ~kineskopu~ kolorowego.
  RUN_PROGRAM PCXSHOW KINESKOP.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  TEXT Wyrzutnie, cewki odchylające, maska i luminofor: kolejne strony.
  END_OF_PAGE

page 6
  # "Kontynuacja" on page 5 leads here; the lesson goes back to its start.
  GOTO_PAGE 1
  END_OF_PAGE
