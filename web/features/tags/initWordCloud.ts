// The tag word cloud's chart: an ECharts instance with the word-cloud series registered. Under the
// liquid themes it draws in SVG. Import it on demand; it carries the chart library.
import { init, use, type EChartsType } from 'echarts/core'
import { CanvasRenderer, SVGRenderer } from 'echarts/renderers'
import 'echarts-wordcloud'
import { isLiquidTheme } from './softTagColor'

use([CanvasRenderer, SVGRenderer])

export interface WordCloudOptions {
  renderer?: 'canvas' | 'svg'
  width?: number
  height?: number
  devicePixelRatio?: number
}

export function initWordCloud(element: HTMLElement, theme?: string | object | null, options: WordCloudOptions = {}): EChartsType {
  const liquid = isLiquidTheme(document.documentElement)
  return init(element, theme ?? undefined, { ...options, renderer: liquid ? 'svg' : (options.renderer ?? 'canvas') })
}
