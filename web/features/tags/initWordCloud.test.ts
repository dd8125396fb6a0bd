// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest'
import { initWordCloud } from './initWordCloud'

// The series checks for a real canvas when it loads; the renderer choice is what is tested here.
vi.mock('echarts-wordcloud', () => ({}))

const painterOf = (chart: ReturnType<typeof initWordCloud>) => (chart.getZr() as unknown as { painter: { type: string } }).painter.type

describe('initWordCloud', () => {
  afterEach(() => document.documentElement.removeAttribute('data-theme'))

  it.each([['liquid', 'svg'], ['liquid-night', 'svg'], ['classic', 'canvas']])('under %s draws with %s', (theme, painter) => {
    document.documentElement.setAttribute('data-theme', theme)
    const element = document.createElement('div')
    const chart = initWordCloud(element, null, { width: 200, height: 100 })
    expect(painterOf(chart)).toBe(painter)
    chart.dispose()
  })
})
