// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import AdminTrendChart from './AdminTrendChart.vue'

const dates = ['2026-03-01', '2026-03-02', '2026-03-03']
const series = [
  { id: 'index', label: '综合指数', color: '#000', values: [90, 110, null] },
  { id: 'registrations', label: '注册', color: '#111', values: [null, 100, 130], dash: '6 4' },
]

describe('trend chart', () => {
  it('shows the primary series alone at first and brings the others in from the legend', async () => {
    const w = mount(AdminTrendChart, { props: { title: '综合活跃指数', dates, series, baseline: 100, primaryOnly: true } })
    const legend = () => w.findAll('.admin-trend__legend button').map(b => b.text())
    expect(legend()).toEqual(['综合指数 · 已显示', '注册 · 显示'])
    expect(w.findAll('path[stroke-dasharray="6 4"]')).toHaveLength(0)
    await w.findAll('.admin-trend__legend button')[1]!.trigger('click')
    expect(legend()).toEqual(['综合指数 · 已显示', '注册 · 已显示'])
    expect(w.findAll('path[stroke-dasharray="6 4"]')).toHaveLength(1)
    expect(w.text()).toContain('相对指数（基准 = 100）')
  })

  it('captions the selected day, a missing value as "—", and says when nothing is there to compare', async () => {
    const w = mount(AdminTrendChart, { props: { title: 't', dates, series, unit: '%' } })
    const caption = () => w.get('.admin-trend__caption').text()
    // The last day is selected at first.
    expect(caption()).toBe('综合指数：—注册：130%')
    const select = w.get('select')
    await select.setValue('1')
    expect(caption()).toBe('综合指数：110%注册：100%')
    await w.setProps({ series: series.map(s => ({ ...s, values: [null, null, null] })) })
    expect(caption()).toBe('暂无可比较数据')
    expect(w.emitted('selectDate')).toEqual([['2026-03-02']])
  })
})
