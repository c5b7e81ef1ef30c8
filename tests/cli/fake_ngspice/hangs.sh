#!/bin/sh
# Stands in for an ngspice that never ends, with a child of its own.
sleep 60 &
echo $! > "$FAKE_NGSPICE_CHILD"
wait
