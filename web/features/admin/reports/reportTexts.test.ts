import { describe, expect, it } from 'vitest'
import { changeText, durationText, reportFailure, riskLabel, tidyReportText } from './reportTexts'

describe('monthly report texts', () => {
  it.each([
    [null, '上月为 0，暂无可比率'],
    [0, '与上月持平'],
    [12.5, '较上月 +12.5%'],
    [-3, '较上月 -3%'],
  ])('a change of %s reads "%s"', (rate, text) => {
    expect(changeText(rate)).toBe(text)
  })

  it.each([
    [0, '0 分钟'],
    [59, '59 分钟'],
    [60, '1 小时 0 分钟'],
    [135, '2 小时 15 分钟'],
  ])('%i minutes read "%s"', (minutes, text) => {
    expect(durationText(minutes)).toBe(text)
  })

  it('labels risks and folds blank runs of the copied text', () => {
    expect(['high', 'medium', 'low', 'odd'].map(riskLabel)).toEqual(['高风险', '需关注', '正常', '正常'])
    expect(tidyReportText('\n标题\n\n\n\n正文\n\n结尾\n')).toBe('标题\n\n正文\n\n结尾')
  })

  it('takes the service message first, then the error message, then the panel text', () => {
    expect(reportFailure({ response: { data: { message: '月份无效' } }, message: 'Request failed' }, '月度经营数据加载失败')).toBe('月份无效')
    expect(reportFailure(new Error('timeout of 120000ms exceeded'), '月度经营数据加载失败')).toBe('timeout of 120000ms exceeded')
    expect(reportFailure('odd', '月度经营数据加载失败')).toBe('月度经营数据加载失败')
  })
})
