#!/bin/sh
# Stands in for ngspice: checks it was started as "ngspice -b deck.cir" in a
# folder holding the deck, then prints fixed measurements as ngspice does.
[ "$#" = 2 ] && [ "$1" = -b ] && [ "$2" = deck.cir ] && [ -s deck.cir ] || { echo "Error: started as: $*" >&2; exit 3; }
pwd > "${FAKE_NGSPICE_FOLDER:-/dev/null}"
cat <<'OUT'

  Measurements for Transient Analysis

t_a                 =   8.45913e-06
i_led_avg           =   7.000000e-01
i_led_pp            =  1.300000e-01 from=  2.000000e-05 to=  4.000000e-05
f_sw                =   4.50000e+05
duty                =   6.00000e+01

OUT
