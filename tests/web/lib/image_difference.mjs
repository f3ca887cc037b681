// How far apart two screenshots are: the mean difference of their pixels' channels (0 to 255),
// worked out by the browser's own image decoder in a tab of its own. Pictures of other sizes
// differ by 255, unless `size` ({width, height}) scales both to it first; `flipSecond` turns the
// second upside down (a picture whose rows came out in the wrong order matches that better).
export async function meanDifference(browser, pngA, pngB, {size = null, flipSecond = false} = {}) {
  const tab = await browser.newPage();
  try {
    return await tab.evaluate(async (a, b, size, flipSecond) => {
      const pixels = async (base64, flip) => {
        const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
        const bitmap = await createImageBitmap(blob);
        const {width, height} = size || bitmap;
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d');
        if (flip) context.setTransform(1, 0, 0, -1, 0, height);
        context.drawImage(bitmap, 0, 0, width, height);
        return context.getImageData(0, 0, width, height);
      };
      const [first, second] = await Promise.all([pixels(a, false), pixels(b, flipSecond)]);
      if (first.width !== second.width || first.height !== second.height) return 255;
      let sum = 0;
      for (let i = 0; i < first.data.length; i++) sum += Math.abs(first.data[i] - second.data[i]);
      return sum / first.data.length;
    }, pngA.toString('base64'), pngB.toString('base64'), size, flipSecond);
  } finally {
    await tab.close();
  }
}
