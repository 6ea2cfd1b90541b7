// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom window in the page: its widgets where ui/Unit1.ui puts them, its actions as
// TForm1 has them. Every number, text, row and pixel comes from the WebAssembly core; the page
// only shows them, with the desktop's translations.

import { assets, layout, translations } from 'page-data';
import type { Core } from './core';
import { Language, Translator } from './translate';

type Positions = [number, number, number, number];
interface Catalogue {
  galaxies: { name: string; radiusKpc: number; points: number; distance: number; start: Positions; examples: Positions[] }[];
  sliders: { minimum: number; maximum: number; pageStep: number }[];
  profiles: string[];
  notices: string[];
}
interface FitLine {
  residuals: [number, number][];
}
interface Snapshot {
  texts: string[];
  bars: [number, number, number];
  notices: number[];
  total: FitLine;
  mond: FitLine | null;
  mondDisk: [string, string] | null;
}
interface Widget {
  className: string;
  name: string;
  properties: Record<string, any>;
  children: Widget[];
}

// The controls that name one galaxy or halo profile, in the catalogue's order (ui/Unit1.cpp).
const galaxyButtons = ['RadioButton6', 'RadioButton7', 'RadioButton8', 'RadioButton9'];
const profileButtons = ['RadioButton4', 'RadioButton5'];
const exampleButtons = ['Button3', 'Button6'];
const sliderNames = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4'];
// TForm1's own constants: the disk thickness it states, the bars after "Löschen", where the
// notice and the read-out stand.
const statedDiskThicknessKpc = 0.5;
const clearedBarWidth = 5;
const noticeTop = 8;
const readOutOffset = 14;
const plotLeft = 61;
const plotTop = 12;
const plotWidth = 626;
const plotHeight = 474;
// The residual strip's measures and colours (ui/ResidualStrip.cpp): ±4 σ over the frame, the
// chart's 20 px per kpc.
const strip = {
  reach: 4,
  originX: 50,
  frameWidth: 625,
  captionHeight: 20,
  tickLabelHeight: 16,
  pxPerKpc: 20,
  labelGap: 6,
  markerRadius: 3,
  arrowSize: 5,
  tickLength: 3,
  legendMarkerGap: 4,
  legendEntryGap: 14,
  radiusStepKpc: 5,
  lastRadiusKpc: 30,
  textPixels: 12,
  plotGrey: 'rgb(234, 234, 234)',
  lineGrey: 'rgb(120, 120, 120)',
  markGrey: 'rgb(160, 160, 160)',
  mondGreen: '#00a000',
};

export class Classroom {
  private readonly catalogue: Catalogue;
  readonly tr = new Translator(translations);
  private readonly form: HTMLElement;
  private readonly elements = new Map<string, HTMLElement>();
  private readonly backgrounds = new Map<string, ImageData>();
  private readonly pictures = new Map<string, HTMLImageElement>();
  private galaxy = 0;
  private separatorDot: boolean;
  private bestFit: string | null = null;
  private mondFit: string | null = null;
  private presetActive = false;
  private drawn = false;
  private shot: Snapshot | null = null;
  private infoPage: 'info' | 'mond' | 'glossary' = 'info';
  private hover: { x: number; y: number } | null = null;
  // Counts the charts painted, for tests and benchmarks that wait for one; when the first was.
  paints = 0;
  firstChartAt = 0;
  // "SPARC-Galaxien …", and every change of language, for the SPARC view.
  onSparc?: () => void;
  onLanguage?: () => void;

  constructor(private readonly core: Core, host: HTMLElement, language: Language) {
    core.useTranslator(this.tr);
    this.catalogue = JSON.parse(core.call('rk_catalogue'));
    this.separatorDot = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal')?.value === '.';
    this.tr.language = language;
    this.form = this.build(layout.root, host);
    // Tab goes round the controls in the order the .ui gives.
    layout.tabstops.forEach((name: string, k: number) => this.elements.get(name) && (this.element(name).tabIndex = k + 1));
    this.connect();
  }

  get language(): Language {
    return this.tr.language;
  }

  // The decimal separator of every number, the browser's locale's as the desktop takes the
  // system's.
  get separator(): string {
    return this.separatorDot ? '.' : ',';
  }

  async start(): Promise<void> {
    await Promise.all(Object.values(assets.languages).flatMap((l: any) => l.charts.flat().map((c: string) => this.picture(c))));
    this.setLanguage(this.tr.language);
    this.setChecked('RadioButton6', true);
    this.setChecked('RadioButton1', true);
    this.galaxyChosen(0);
    this.input('Button1').focus();
  }

  // The widget tree of the .ui, absolutely placed as Designer placed it.
  private build(w: Widget, parent: HTMLElement): HTMLElement {
    const p = w.properties;
    let box: HTMLElement;
    let control: HTMLElement;
    switch (w.className) {
      case 'PaintBox':
      case 'ResidualStrip': {
        const canvas = document.createElement('canvas');
        canvas.width = p.geometry.width;
        canvas.height = p.geometry.height;
        box = control = canvas;
        break;
      }
      case 'Slider': {
        const slider = document.createElement('input');
        slider.type = 'range';
        box = control = slider;
        break;
      }
      case 'QLineEdit': {
        const edit = document.createElement('input');
        edit.type = 'text';
        edit.readOnly = true;
        edit.tabIndex = -1;
        box = control = edit;
        break;
      }
      case 'QPushButton':
        box = control = document.createElement('button');
        break;
      case 'QRadioButton':
      case 'QCheckBox': {
        box = document.createElement('label');
        const input = document.createElement('input');
        input.type = w.className === 'QRadioButton' ? 'radio' : 'checkbox';
        input.name = parent.id;
        box.append(input, document.createElement('span'));
        control = input;
        break;
      }
      default:
        box = control = document.createElement('div');
    }
    control.id = w.name;
    box.classList.add(w.className, 'widget');
    if (box !== control) box.id = `${w.name}-box`;
    if (p.geometry) {
      const g = p.geometry;
      Object.assign(box.style, { left: `${g.x}px`, top: `${g.y}px`, width: `${g.width}px`, height: `${g.height}px` });
    }
    if (p.fontPixels) box.style.fontSize = `${p.fontPixels}px`;
    if (p.font?.bold) box.style.fontWeight = 'bold';
    if (p.font?.underline) box.style.textDecoration = 'underline';
    if (p.visible === false) box.hidden = true;
    if (p.wordWrap) box.classList.add('wrap');
    if (p.autoSize) box.classList.add('auto-size');
    box.dataset.source = p.text?.text ?? '';
    box.dataset.translated = String(p.text?.translated ?? false);
    this.elements.set(w.name, control);
    parent.append(box);
    for (const child of w.children) this.build(child, box);
    return box;
  }

  private element(name: string): HTMLElement {
    const e = this.elements.get(name);
    if (!e) throw new Error(`no widget ${name}`);
    return e;
  }
  private input(name: string): HTMLInputElement {
    return this.element(name) as HTMLInputElement;
  }
  private box(name: string): HTMLElement {
    return document.getElementById(`${name}-box`) ?? this.element(name);
  }
  private checked(name: string): boolean {
    return this.input(name).checked;
  }
  private setChecked(name: string, on: boolean): void {
    this.input(name).checked = on;
  }
  private setText(name: string, text: string): void {
    const e = this.box(name);
    const target = e.querySelector('span') ?? e;
    if (e instanceof HTMLInputElement) e.value = text;
    else target.textContent = text;
  }
  private setVisible(name: string, visible: boolean): void {
    this.box(name).hidden = !visible;
  }

  private connect(): void {
    sliderNames.forEach((name, k) => {
      const slider = this.input(name);
      const range = this.catalogue.sliders[k];
      slider.min = String(range.minimum);
      slider.max = String(range.maximum);
      slider.step = '1';
      slider.addEventListener('input', () => this.sliderMoved());
      // Page Up and Page Down move by the slider's page step, as the desktop's do.
      slider.addEventListener('keydown', (event) => {
        const step = event.key === 'PageUp' ? range.pageStep : event.key === 'PageDown' ? -range.pageStep : 0;
        if (!step) return;
        event.preventDefault();
        slider.value = String(Number(slider.value) + step);
        this.sliderMoved();
      });
    });
    galaxyButtons.forEach((name, k) => this.onChecked(name, () => this.galaxyChosen(k)));
    profileButtons.forEach((name) => this.onChecked(name, () => this.presetActive || this.recompute()));
    exampleButtons.forEach((name, k) =>
      this.onClick(name, () => this.applyFit(k, this.catalogue.galaxies[this.galaxy].examples[k])),
    );
    this.onChecked('RadioButton1', () => this.showMode());
    this.onChecked('RadioButton3', () => this.showMode());
    this.input('CheckBox1').addEventListener('change', () => this.recompute());
    this.input('GasCheckBox').addEventListener('change', () => this.recompute());
    this.input('MondCheckBox').addEventListener('change', () => {
      // Switched off, MOND forgets the disk it was fitted: shown again, it follows the sliders.
      if (!this.checked('MondCheckBox')) this.mondFit = null;
      if (!this.presetActive) this.recompute();
    });
    this.onClick('Button1', () => this.startPreset());
    this.onClick('Button4', () => this.clearChart());
    this.onClick('Button2', () => window.close());
    this.onClick('Button5', () => {
      this.showInfoPage('info');
      this.showScreen('Panel8');
      this.element('Button9').focus();
    });
    this.onClick('Button7', () => {
      this.showScreen('Panel7');
      this.element('Button8').focus();
    });
    this.onClick('Button10', () => {
      this.showScreen('Panel9');
      this.element('Button11').focus();
    });
    this.onClick('InfoPageButton', () => this.showInfoPage(this.infoPage === 'mond' ? 'info' : 'mond'));
    this.onClick('GlossaryButton', () => this.showInfoPage(this.infoPage === 'glossary' ? 'info' : 'glossary'));
    for (const back of ['Button8', 'Button9', 'Button11'])
      this.onClick(back, () => {
        this.showScreen(null);
        this.element('Button1').focus();
      });
    this.onClick('BestFitButton', () => {
      this.bestFit = this.core.call('rk_best_fit', this.setting());
      const record = this.bestFit.split(' ').map(Number);
      this.applyFit(record[5], record.slice(1, 5) as Positions);
    });
    this.onClick('MondFitButton', () => {
      this.mondFit = this.core.call('rk_mond_fit', this.setting());
      this.presetActive = true;
      this.setChecked('MondCheckBox', true);
      this.presetActive = false;
      this.recompute();
    });
    this.onClick('LanguageButton', () => {
      const codes = Object.keys(assets.languages) as Language[];
      this.setLanguage(codes[(codes.indexOf(this.tr.language) + 1) % codes.length]);
    });
    // The task panel is the desktop's alone.
    this.setVisible('TasksButton', false);
    this.onClick('SparcButton', () => this.onSparc?.());
    const plot = this.element('PaintBox1');
    const readOut = (x: number, y: number) => {
      const r = plot.getBoundingClientRect();
      this.hover = {
        x: Math.floor(((x - r.left) * plotWidth) / r.width),
        y: Math.floor(((y - r.top) * plotHeight) / r.height),
      };
      this.showReadOut();
    };
    plot.addEventListener('pointermove', (e) => readOut(e.clientX, e.clientY));
    plot.addEventListener('pointerdown', (e) => readOut(e.clientX, e.clientY));
    plot.addEventListener('pointerleave', () => {
      this.hover = null;
      this.setVisible('ReadOutLabel', false);
    });
  }

  private onChecked(name: string, action: () => void): void {
    this.input(name).addEventListener('change', () => this.checked(name) && action());
  }
  private onClick(name: string, action: () => void): void {
    this.element(name).addEventListener('click', action);
  }

  private sliderMoved(): void {
    if (!this.presetActive) this.recompute();
  }
  private positions(): Positions {
    return sliderNames.map((n) => Number(this.input(n).value)) as Positions;
  }
  private setSliders(p: Positions): void {
    sliderNames.forEach((n, k) => (this.input(n).value = String(p[k])));
  }
  private profile(): number {
    return profileButtons.findIndex((n) => this.checked(n));
  }
  private massMode(): boolean {
    return this.checked('RadioButton3');
  }

  // The setting in the order of ReadSetting (web/Page.cpp).
  private setting(): string {
    const flag = (b: boolean) => (b ? 1 : 0);
    const mond = !this.massMode() && this.checked('MondCheckBox');
    const fields = [
      this.galaxy,
      ...this.positions(),
      this.profile(),
      flag(this.checked('GasCheckBox')),
      flag(this.massMode()),
      flag(this.checked('CheckBox1')),
      flag(mond),
      flag(this.separatorDot),
    ];
    const record = (r: string | null) => (r ? `1 ${r}` : '0');
    return `${fields.join(' ')} ${record(this.bestFit)} ${record(this.mondFit)}`;
  }

  private galaxyChosen(galaxy: number): void {
    this.galaxy = galaxy;
    this.setChecked('RadioButton1', true);
    this.showMode(false);
    this.startPreset();
  }

  private startPreset(): void {
    this.setChecked(profileButtons[0], true);
    this.setSliders(this.catalogue.galaxies[this.galaxy].start);
    this.recompute();
  }

  private applyFit(profile: number, positions: Positions): void {
    this.presetActive = true;
    this.setChecked(profileButtons[profile], true);
    this.setSliders(positions);
    this.presetActive = false;
    this.recompute();
  }

  private showMode(recompute = true): void {
    const velocity = !this.massMode();
    for (const n of ['CheckBox1', 'MondCheckBox', 'MondFitButton']) (this.input(n) as HTMLInputElement).disabled = !velocity;
    this.showLabels();
    if (recompute) this.recompute();
  }

  recompute(): void {
    const shot: Snapshot = JSON.parse(this.core.call('rk_snapshot', this.setting()));
    this.shot = shot;
    const [s0, aD, rho, aH, diskMass, haloMass, gasMass, haloShare, diskShare, gasShare] = shot.texts;
    const edits = { Edit1: s0, Edit2: aD, Edit3: rho, Edit4: aH, Edit5: diskMass, Edit8: haloMass, Edit6: haloShare, Edit7: diskShare };
    for (const [name, text] of Object.entries(edits)) this.setText(name, text);
    const gas = this.checked('GasCheckBox');
    for (const n of ['GasLabel', 'GasBar', 'GasMassLabel', 'GasShareEdit']) this.setVisible(n, gas);
    this.setText('GasMassLabel', gas ? this.tr.text('TForm1', '%1 Mrd.', [gasMass]) : '');
    this.setText('GasShareEdit', gasShare);
    this.showNotices();
    this.showBars(shot.bars);
    this.drawn = true;
    this.paint();
    this.showFit();
    if (this.hover) this.showReadOut();
  }

  private showBars([halo, disk, gas]: [number, number, number]): void {
    this.box('Shape1').style.width = `${halo}px`;
    this.box('Shape2').style.width = `${disk}px`;
    this.box('GasBar').style.width = `${gas}px`;
  }

  private showNotices(): void {
    const lines = (this.shot?.notices ?? []).map((n) => this.tr.text('Texts', this.catalogue.notices[n]));
    const label = this.box('NoticeLabel');
    label.hidden = lines.length === 0;
    label.textContent = lines.join('\n');
    if (lines.length) {
      label.style.width = 'auto';
      label.style.height = 'auto';
      label.style.left = `${69 + (plotWidth - label.offsetWidth) / 2}px`;
      label.style.top = `${20 + noticeTop}px`;
    }
  }

  private chartName(): string {
    return assets.languages[this.tr.language].charts[this.galaxy][this.massMode() ? 1 : 0];
  }

  private async picture(name: string): Promise<HTMLImageElement> {
    let image = this.pictures.get(name);
    if (!image) {
      image = new Image();
      image.src = assets.files[name];
      await image.decode();
      this.pictures.set(name, image);
    }
    return image;
  }

  // The plot surface's part of the chart picture, once per picture.
  private background(name: string): ImageData {
    let data = this.backgrounds.get(name);
    if (!data) {
      const canvas = document.createElement('canvas');
      canvas.width = plotWidth;
      canvas.height = plotHeight;
      const context = canvas.getContext('2d', { willReadFrequently: true })!;
      context.drawImage(this.pictures.get(name)!, -plotLeft, -plotTop);
      data = context.getImageData(0, 0, plotWidth, plotHeight);
      this.backgrounds.set(name, data);
    }
    return data;
  }

  // The chart picture, and over it on PaintBox1 the curves' pixels as the core sets them.
  private paint(): void {
    const name = this.chartName();
    (this.element('Image1') as HTMLImageElement).style.backgroundImage = `url(${assets.files[name]})`;
    const canvas = this.element('PaintBox1') as HTMLCanvasElement;
    const context = canvas.getContext('2d')!;
    const image = new ImageData(new Uint8ClampedArray(this.background(name).data), plotWidth, plotHeight);
    if (this.drawn) {
      const pixels = new Uint32Array(image.data.buffer);
      const stamps = this.core.pixels();
      for (let k = 0; k < stamps.length; k += 2) {
        const rgb = stamps[k + 1];
        // ImageData is RGBA in memory: little-endian 0xAABBGGRR.
        pixels[stamps[k]] = 0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
      }
    }
    context.putImageData(image, 0, 0);
    if (++this.paints === 1) this.firstChartAt = performance.now();
  }

  private clearChart(): void {
    this.drawn = false;
    this.paint();
    this.showBars([clearedBarWidth, clearedBarWidth, clearedBarWidth]);
    for (const n of ['FitQualityLabel', 'FitBoundLabel', 'MondFitLabel', 'MondBoundLabel']) this.setText(n, '');
    this.shot = this.shot && { ...this.shot, total: { ...this.shot.total, residuals: [] }, mond: null, mondDisk: null };
    this.drawStrip();
    this.showCaption(false);
    if (this.hover) this.showReadOut();
  }

  private showFit(): void {
    const shot = this.shot!;
    const [fit, bound, mondFit = '', mondBound = ''] = this.core.call('rk_fit_texts').split('\n');
    this.setText('FitQualityLabel', fit);
    this.setText('FitBoundLabel', bound);
    this.setText('MondFitLabel', mondFit);
    const mondLabel = this.box('MondBoundLabel');
    mondLabel.textContent = '';
    if (shot.mondDisk) {
      const own = document.createElement('span');
      own.style.color = '#000000';
      own.textContent = this.tr.text('TForm1', 'eigene Scheibe: Σ0 %1 kg/m², aD %2 kpc', shot.mondDisk);
      mondLabel.append(own);
      if (mondBound) mondLabel.append(` · ${mondBound}`);
    } else {
      mondLabel.textContent = mondBound;
    }
    this.showCaption(shot.mondDisk !== null);
    this.drawStrip();
  }

  private showCaption(mondHasItsDisk: boolean): void {
    this.setText(
      'FitCaptionLabel',
      this.tr.text('TForm1', mondHasItsDisk ? 'Dunkle Materie (die Regler):' : 'Gesamtkurve mit Dunkler Materie:'),
    );
  }

  // The residuals of both lines over ±4 σ, drawn as ui/ResidualStrip.cpp draws them: the marks
  // at ±1 and ±3 σ, the radii every 5 kpc, the caption, a legend once MOND's are there too, and
  // an arrowhead at the edge for a residual beyond the strip.
  private drawStrip(): void {
    const canvas = this.element('ResidualStrip1') as HTMLCanvasElement;
    const c = canvas.getContext('2d')!;
    const top = strip.captionHeight;
    const height = canvas.height - strip.captionHeight - strip.tickLabelHeight;
    const left = strip.originX;
    const right = left + strip.frameWidth - 1;
    const bottom = top + height - 1;
    const middle = top + height / 2;
    const perSigma = height / (2 * strip.reach);
    const rowOf = (value: number) => middle - value * perSigma;
    const columnOf = (kpc: number) => left + kpc * strip.pxPerKpc;
    const font = (bold: boolean) => `${bold ? 'bold ' : ''}${strip.textPixels}px "Liberation Sans", Arial, sans-serif`;
    c.fillStyle = '#ffffff';
    c.fillRect(0, 0, canvas.width, canvas.height);
    c.fillStyle = strip.plotGrey;
    c.fillRect(left, top, strip.frameWidth, height);
    c.font = font(true);
    c.textBaseline = 'middle';
    for (const mark of [3, 1, 0, -1, -3]) {
      const y = Math.round(rowOf(mark)) + 0.5;
      c.setLineDash(mark === 0 ? [] : Math.abs(mark) === 1 ? [4, 2] : [1, 2]);
      c.strokeStyle = mark === 0 ? strip.lineGrey : strip.markGrey;
      c.beginPath();
      c.moveTo(left, y);
      c.lineTo(right, y);
      c.stroke();
      c.fillStyle = '#000000';
      c.textAlign = 'right';
      c.fillText(mark > 0 ? `+${mark}` : mark < 0 ? `\u2212${-mark}` : '0', left - strip.labelGap, y);
    }
    c.setLineDash([]);
    c.strokeStyle = '#000000';
    c.textAlign = 'center';
    c.textBaseline = 'top';
    for (let kpc = 0; kpc <= strip.lastRadiusKpc; kpc += strip.radiusStepKpc) {
      const x = columnOf(kpc) + 0.5;
      c.beginPath();
      c.moveTo(x, bottom);
      c.lineTo(x, bottom + strip.tickLength);
      c.stroke();
      c.fillText(String(kpc), x, bottom + 2);
    }
    c.strokeRect(left + 0.5, top + 0.5, strip.frameWidth - 1, height - 1);
    c.font = font(false);
    c.textAlign = 'left';
    c.textBaseline = 'middle';
    c.fillText(this.tr.text('ResidualStrip', 'Abweichung der Messpunkte in Fehlerbalken:  (gemessen − Modell) / Fehler'), left, top / 2);
    const marker = (x: number, y: number, mond: boolean) => {
      c.beginPath();
      if (mond) {
        const r = strip.markerRadius + 1;
        c.strokeStyle = strip.mondGreen;
        c.lineWidth = 1.5;
        c.moveTo(x, y - r);
        c.lineTo(x + r, y);
        c.lineTo(x, y + r);
        c.lineTo(x - r, y);
        c.closePath();
        c.stroke();
        c.lineWidth = 1;
      } else {
        c.fillStyle = '#000000';
        c.arc(x, y, strip.markerRadius, 0, 2 * Math.PI);
        c.fill();
      }
    };
    const mond = this.shot?.mond?.residuals ?? [];
    if (mond.length) {
      let x = left + strip.frameWidth;
      c.textAlign = 'left';
      for (const [text, isMond] of [
        [this.tr.text('ResidualStrip', 'MOND'), true],
        [this.tr.text('ResidualStrip', 'Gesamtkurve'), false],
      ] as [string, boolean][]) {
        x -= c.measureText(text).width;
        c.fillStyle = '#000000';
        c.fillText(text, x, top / 2);
        x -= strip.markerRadius + strip.legendMarkerGap;
        marker(x, top / 2, isMond);
        x -= strip.markerRadius + strip.legendEntryGap;
      }
    }
    const lines: [[number, number][], boolean][] = [
      [this.shot?.total.residuals ?? [], false],
      [mond, true],
    ];
    for (const [residuals, isMond] of lines) {
      for (const [radius, value] of residuals) {
        const x = columnOf(radius);
        if (Math.abs(value) > strip.reach) {
          const edge = value > 0 ? top : bottom;
          const back = value > 0 ? strip.arrowSize : -strip.arrowSize;
          c.fillStyle = isMond ? strip.mondGreen : '#000000';
          c.beginPath();
          c.moveTo(x, edge);
          c.lineTo(x - strip.arrowSize, edge + back);
          c.lineTo(x + strip.arrowSize, edge + back);
          c.closePath();
          c.fill();
        } else {
          marker(x, rowOf(value), isMond);
        }
      }
    }
  }

  private showReadOut(): void {
    const label = this.box('ReadOutLabel');
    if (!this.hover) return;
    const { x, y } = this.hover;
    // The window's rich text, which a QLabel shows as the browser does.
    label.innerHTML = this.core.call('rk_readout', x, y, this.drawn ? 1 : 0);
    label.hidden = false;
    label.style.width = 'auto';
    label.style.height = 'auto';
    const pointerX = 69 + x;
    const pointerY = 20 + y;
    let left = pointerX + readOutOffset;
    let top = pointerY + readOutOffset;
    if (left + label.offsetWidth > 69 + plotWidth - 1) left = pointerX - readOutOffset - label.offsetWidth;
    if (top + label.offsetHeight > 20 + plotHeight - 1) top = pointerY - readOutOffset - label.offsetHeight;
    label.style.left = `${left}px`;
    label.style.top = `${top}px`;
  }

  private showScreen(panel: string | null): void {
    for (const p of ['Panel7', 'Panel8', 'Panel9']) this.setVisible(p, p === panel);
    this.setVisible('FitPanel', panel !== 'Panel7' && panel !== 'Panel8');
  }

  private showInfoPage(page: 'info' | 'mond' | 'glossary'): void {
    this.infoPage = page;
    const texts = assets.languages[this.tr.language];
    this.element('Image8').innerHTML = texts[page];
    this.setText('InfoPageButton', this.tr.text('TForm1', page === 'mond' ? '← Modell' : 'MOND →'));
    this.setText('GlossaryButton', this.tr.text('TForm1', page === 'glossary' ? '← Modell' : 'Begriffe →'));
  }

  // Every text in the language, the chart pictures too; sliders and curves stay as they were.
  setLanguage(language: Language): void {
    this.tr.language = language;
    document.documentElement.lang = language;
    const texts = assets.languages[language];
    for (const box of this.form.querySelectorAll<HTMLElement>('.widget')) {
      const source = box.dataset.source;
      if (source) this.setText(box.id.replace(/-box$/, ''), box.dataset.translated === 'true' ? this.tr.text(layout.context, source) : source);
    }
    this.setText('LanguageButton', texts.name);
    this.showToolTips();
    this.element('Image9').innerHTML = texts.data;
    this.setText('Label18', texts.credit);
    (this.element('Image7') as HTMLElement).style.backgroundImage = `url(${assets.files[texts.collage]})`;
    this.showInfoPage(this.infoPage);
    this.showLabels();
    this.onLanguage?.();
    if (this.shot) {
      this.recompute();
      if (!this.drawn) this.clearChart();
    }
  }

  // The desktop's tips as plain text in each control's title; the galaxy buttons' from the
  // catalogue, as TForm1::ShowGalaxyToolTips makes them.
  private showToolTips(): void {
    const plain = (html: string) => new DOMParser().parseFromString(html, 'text/html').body.textContent ?? '';
    const tips = assets.languages[this.tr.language].toolTips;
    for (const [name, tip] of Object.entries(tips)) if (this.elements.has(name)) this.box(name).title = plain(tip as string);
    galaxyButtons.forEach((name, k) => {
      const g = this.catalogue.galaxies[k];
      const distance = this.core.call('rk_format_fixed', g.distance, 3, 2, this.separatorDot ? 1 : 0);
      this.box(name).title = this.tr.text('TForm1', '%1: %2 Messpunkte mit Fehlerbalken, für eine Entfernung von %3 Mpc.', [
        g.name,
        String(g.points),
        distance,
      ]);
    });
  }

  private showLabels(): void {
    const galaxy = this.catalogue.galaxies[this.galaxy];
    this.setText('Label9', this.tr.text('Texts', 'Dunkle Materie (bis %1 kpc)', [String(galaxy.radiusKpc)]));
    this.setText(
      'Label1',
      this.tr.text('TForm1', 'Dicke der Scheibe:   d = %1 kpc', [
        this.core.call('rk_format_fixed', statedDiskThicknessKpc, 2, 1, this.separatorDot ? 1 : 0),
      ]),
    );
  }
}
