// @vitest-environment happy-dom
import { mount, type VueWrapper } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import OnboardingScenePreview from './OnboardingScenePreview.vue'

const button = (w: VueWrapper, text: string) => w.findAll('button').find(b => b.text().includes(text))!
const tagLabels = (w: VueWrapper) => w.findAll('.scene-preview__tag').map(l => ({
  text: l.text(),
  checked: (l.find('input').element as HTMLInputElement).checked,
  disabled: (l.find('input').element as HTMLInputElement).disabled,
}))

afterEach(() => { vi.restoreAllMocks() })

describe('onboarding preview', () => {
  it('runs the scene and tag steps for an older account and sends nothing', async () => {
    const fetchSpy = vi.spyOn(globalThis, 'fetch')
    const w = mount(OnboardingScenePreview, { props: { perspective: 'existing', dark: false } })
    await button(w, '职场工作').trigger('click')
    await button(w, '日常生活').trigger('click')
    await button(w, '下一步').trigger('click')
    // Work and daily life bring 工作 项目 会议 沟通 学习 运动 娱乐 休息; the account has four of them already.
    expect(tagLabels(w)).toEqual([
      { text: '#工作已存在', checked: true, disabled: true },
      { text: '#项目', checked: true, disabled: false },
      { text: '#会议', checked: true, disabled: false },
      { text: '#沟通', checked: true, disabled: false },
      { text: '#学习已存在', checked: true, disabled: true },
      { text: '#运动已存在', checked: true, disabled: true },
      { text: '#娱乐已存在', checked: true, disabled: true },
      { text: '#休息', checked: true, disabled: false },
    ])
    expect(button(w, '确认').text()).toBe('确认并添加 4 个标签')
    await w.findAll('.scene-preview__tag input')[1]!.trigger('change')
    expect(button(w, '确认').text()).toBe('确认并添加 3 个标签')
    await button(w, '确认').trigger('click')
    expect(w.get('[data-testid="preview-outcome"]').text()).toBe('已选择：职场工作、日常生活。正式流程会添加 3 个标签：#会议 #沟通 #休息')
    expect(fetchSpy).not.toHaveBeenCalled()
  })

  it('lets the user skip, and starts over on request', async () => {
    const w = mount(OnboardingScenePreview, { props: { perspective: 'new', dark: false } })
    expect(button(w, '下一步').attributes('disabled')).toBeDefined()
    await button(w, '暂时跳过').trigger('click')
    expect(w.get('[data-testid="preview-outcome"]').text()).toContain('已跳过场景选择')
    await button(w, '重新体验').trigger('click')
    expect(button(w, '职场工作').attributes('aria-pressed')).toBe('false')
  })

  it('offers no tags for a scene of one\'s own and confirms the choice plainly', async () => {
    const w = mount(OnboardingScenePreview, { props: { perspective: 'new', dark: false } })
    await button(w, '自己设置').trigger('click')
    await button(w, '下一步').trigger('click')
    expect(w.text()).toContain('按自己的习惯使用就好，不会添加标签。')
    await button(w, '确认选择').trigger('click')
    expect(w.get('[data-testid="preview-outcome"]').text()).toBe('已选择：自己设置。正式流程不会添加标签。')
  })

  it('gives a new account every tag as new, and starts over when the perspective changes', async () => {
    const w = mount(OnboardingScenePreview, { props: { perspective: 'new', dark: false } })
    await button(w, '学生 / 备考').trigger('click')
    await button(w, '下一步').trigger('click')
    expect(tagLabels(w).every(t => !t.disabled)).toBe(true)
    expect(button(w, '确认').text()).toBe('确认并添加 5 个标签')
    await w.setProps({ perspective: 'existing' })
    expect(button(w, '学生 / 备考').attributes('aria-pressed')).toBe('false')
  })
})
