# Photo style peer: G'MIC's old photograph look beside the aging operator. Read with BM_Aging of
# scripts/bench (the load-only line is the share of the peer's time that is image input).
peer_need gmic

peer_time "G'MIC old_photo" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" old_photo rm
peer_time "image load only (16-bit PNG, G'MIC)" gmic -v -1 "$PEER_IMG16" rm
