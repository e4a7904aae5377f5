# Render peer: the ten steps of the benchmarks' ten-operator stack (exposure, brightness-contrast-gamma,
# colour intensity, black and white point, vignette, gradation curve, colour temperature, light and shadow
# curves, colour-fringe smoothing, sepia) as a chain of numpy and OpenCV calls on the preview of the
# 24-megapixel image at the main window's preview size, 1224 x 816. Read with BM_MainWindowRender10Cold
# (the same stack from the changed stack to the view's picture) and BM_Render10/1 of scripts/bench.
peer_need python3-opencv

"$PEER_PYTHON" - "$PEER_IMG16" "$PEER_THREADS" <<'PY'
import sys, time
import cv2
import numpy as np

path, threads = sys.argv[1], int(sys.argv[2])
cv2.setNumThreads(threads)
preview = cv2.resize(cv2.imread(path, cv2.IMREAD_UNCHANGED), (1224, 816), interpolation=cv2.INTER_AREA)
h, w = preview.shape[:2]
ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
xs = xs / w - 0.5
ys = ys / h - 0.5
ramp = np.linspace(0.0, 1.0, 65536, dtype=np.float32)
# 16-bit tables of the curve steps: brightness-contrast-gamma, black and white point, gradation, light
# and shadow.
def table(f):
    return (np.clip(f(ramp), 0.0, 1.0) * 65535.0).astype(np.uint16)
tones = table(lambda v: np.clip((v - 0.5) * 1.1 + 0.52, 0.0, 1.0) ** 0.95)
points = table(lambda v: (v - 0.02) / 0.96)
curve = table(lambda v: v * 1.1 - 0.03)
lights = table(lambda v: v + 0.08 * np.sin(v * np.pi))
sepia = np.array([[0.272, 0.534, 0.131], [0.349, 0.686, 0.168], [0.393, 0.769, 0.189]], np.float32)


def chain(img):
    img = cv2.multiply(img, 2.0 ** 0.3)                                  # exposure
    img = np.take(tones, img)                                            # brightness, contrast, gamma
    grey = cv2.cvtColor(img, cv2.COLOR_BGR2GRAY)
    img = cv2.addWeighted(img, 1.2, cv2.merge([grey, grey, grey]), -0.2, 0.0)  # colour intensity
    img = np.take(points, img)                                           # black and white point
    falloff = 1.0 - 0.6 * cv2.pow(xs * xs + ys * ys, 1.5)
    img = cv2.multiply(img, cv2.merge([falloff, falloff, falloff]), dtype=cv2.CV_16U)  # vignette
    img = np.take(curve, img)                                            # gradation
    img = cv2.multiply(img, (0.95, 1.0, 1.07, 1.0))                      # colour temperature
    img = np.take(lights, img)                                           # light and shadow
    smooth = cv2.bilateralFilter(img.astype(np.float32), 5, 6000.0, 3.0)  # colour fringes
    return cv2.transform(smooth, sepia).astype(np.uint16)                # sepia


chain(preview)
best = None
for _ in range(15):
    start = time.perf_counter()
    chain(preview)
    ms = (time.perf_counter() - start) * 1000.0
    best = ms if best is None or ms < best else best
label = "numpy/OpenCV ten-step chain 1224 x 816"
print(f"{label:<40} {best:8.1f} ms")
PY
