// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import CommunityTabs from './CommunityTabs.vue'

describe('the community tabs', () => {
  it.each([
    ['messages', 'ArrowRight', 'discussion'],
    ['discussion', 'ArrowLeft', 'messages'],
    ['feedback', 'ArrowRight', 'announcements'],
    ['announcements', 'Home', 'discussion'],
    ['discussion', 'End', 'messages'],
  ] as const)('from %s, %s chooses %s and focuses it', async (current, key, chosen) => {
    const wrapper = mount(CommunityTabs, { props: { current, badges: {} }, attachTo: document.body })
    await wrapper.find('[role="tablist"]').trigger('keydown', { key })
    expect(wrapper.emitted('choose')).toEqual([[chosen]])
    expect(document.activeElement?.id).toBe(`cm-tab-${chosen}`)
    wrapper.unmount()
  })

  it('leaves other keys alone and shows 99+ above 99', async () => {
    const wrapper = mount(CommunityTabs, { props: { current: 'discussion', badges: { messages: 120, announcements: 3 } } })
    await wrapper.find('[role="tablist"]').trigger('keydown', { key: 'Enter' })
    expect(wrapper.emitted('choose')).toBeUndefined()
    expect(wrapper.findAll('.cm-badge').map((b) => b.text())).toEqual(['3', '99+'])
    expect(wrapper.findAll('[role="tab"]').map((t) => t.attributes('tabindex'))).toEqual(['0', '-1', '-1', '-1'])
  })
})
