// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import HelpImage from './HelpImage.vue'
import { helpImageSource } from './helpImageSource'

describe('helpImageSource', () => {
  it.each([
    ['/images/agent-skill/1.png', '/images/agent-skill/1.png'],
    ['https://cdn.example/a.png', 'https://cdn.example/a.png'],
    ['http://cdn.example/a.png', 'http://cdn.example/a.png'],
    ['agent-skill/1.png', '/images/agent-skill/1.png'],
    ['', ''],
  ])('%j → %j', (src, address) => {
    expect(helpImageSource(src)).toBe(address)
  })
})

describe('HelpImage', () => {
  it('renders nothing without a source', () => {
    expect(mount(HelpImage).find('figure').exists()).toBe(false)
  })

  it('shows a placeholder with the alt text while the image fails, and drops it once it loads', async () => {
    const wrapper = mount(HelpImage, { props: { src: 'agent-skill/1.png', alt: '设置页', caption: '设置页 · 连接' }, attachTo: document.body })
    const img = wrapper.find('img')
    expect(img.attributes('src')).toBe('/images/agent-skill/1.png')
    expect(wrapper.find('figcaption').text()).toBe('设置页 · 连接')

    await img.trigger('error')
    expect(wrapper.find('.help-figure__placeholder').text()).toBe('设置页')
    expect(img.isVisible()).toBe(false)

    await img.trigger('load')
    expect(wrapper.find('.help-figure__placeholder').exists()).toBe(false)
    expect(img.isVisible()).toBe(true)
    wrapper.unmount()
  })

  it('names the placeholder "图片加载中..." without an alt text', async () => {
    const wrapper = mount(HelpImage, { props: { src: 'x.png', alt: '' } })
    await wrapper.find('img').trigger('error')
    expect(wrapper.find('.help-figure__placeholder').text()).toBe('图片加载中...')
  })
})
