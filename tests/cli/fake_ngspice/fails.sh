#!/bin/sh
# Stands in for ngspice refusing a deck.
echo "Note: No compatibility mode selected!" >&2
echo "Error on line 7 : unknown model swlx" >&2
echo "Error: fatal error in ngspice, exit(1)" >&2
exit 1
